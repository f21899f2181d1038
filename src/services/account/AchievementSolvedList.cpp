/*
 * Pairs fixed puzzle counts with the deployment's identifiers and finds a player's place among
 * them by binary search.
 */
#include "services/account/AchievementSolvedList.h"

#include "base/Deployment.h"

#include <algorithm>
#include <array>

namespace kormela {
namespace {

// Must stay ascending for the search. The position also selects the identifier, so an insertion
// shifts all later pairs.
constexpr std::array THRESHOLDS{1, 5, 10, 25, 50, 100, 250, 500, 750, 1000};

} // namespace

AchievementSolvedList::AchievementSolvedList(const Deployment& deployment)
{
    for (const int count : THRESHOLDS)
        achievements_.push_back({count, deployment.ACHIEVEMENT_IDS.value(std::ssize(achievements_))});
}

std::span<const Achievement> AchievementSolvedList::reached(qint64 solved) const
{
    // An equal count is reached: 5 and 7 solved both give the first two achievements.
    return {achievements_.begin(), std::ranges::upper_bound(achievements_, solved, {}, &Achievement::count)};
}

std::optional<qint64> AchievementSolvedList::remainingToNext(qint64 solved) const
{
    // The number reached is also the index of the next: 7 solved gives 2, and 10 - 7 leaves 3.
    const std::size_t next = reached(solved).size();
    if (next == 0 || next == achievements_.size())
        return std::nullopt;
    return achievements_[next].count - solved;
}

} // namespace kormela
