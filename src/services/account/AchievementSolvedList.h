/// The achievements, each reached by solving a number of puzzles.
#pragma once

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace kormela {

struct Deployment;

struct Achievement {
    qint64 count = 0;
    /// The identifier at the game services.
    QString id;
};

class AchievementSolvedList {
public:
    explicit AchievementSolvedList(const Deployment& deployment);

    /// In ascending order of their counts.
    std::span<const Achievement> all() const { return achievements_; }
    std::span<const Achievement> reached(qint64 solved) const;
    /// How many puzzles are missing; nothing before the first achievement and from the last one on.
    std::optional<qint64> remainingToNext(qint64 solved) const;

private:
    std::vector<Achievement> achievements_;
};

} // namespace kormela
