/// The profile's four tiles: the best time, the world record for that puzzle, and the solved and begun counts.
#pragma once

#include "screens/profile/AchievementsBlock.h"
#include "screens/profile/IView.h"

namespace kormela::profile {

/// Its origin lies midway between the centres of the two upper tiles.
class StatisticsTiles : public ui::Group {
public:
    static constexpr double TILE_WIDTH = AchievementsBlock::DEFAULT_SIZE.width();
    static constexpr double TILE_HEIGHT = AchievementsBlock::DEFAULT_SIZE.height();
    /// The rows are as far apart as the columns.
    static constexpr double LOWER_ROW_Y = TILE_HEIGHT + CONTENT_WIDTH / 2 - TILE_WIDTH;

    explicit StatisticsTiles(ui::Stage& stage);

    /// Without a best time only the two counts show.
    void fill(const std::vector<ProfileStatEntry>& entries);
    void setCover(const File& picture);
    void setWorldRecord(std::optional<Seconds> time);

private:
    AchievementsBlock& addTile(QPointF center, const QString& picture);
    void fillBestTime(const BestTime& best);
    void showUpperRow(bool isShown);

    AchievementsBlock& bestTime_;
    AchievementsBlock& worldRecord_;
    AchievementsBlock& solved_;
    AchievementsBlock& begun_;
    ui::Rect& cover_;
};

} // namespace kormela::profile
