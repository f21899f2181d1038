/// The tile that announces the next series: a countdown to a week after the last one, or else a promise.
#pragma once

#include "base/Text.h"
#include "base/Time.h"
#include "screens/catalogue/tiles/Tile.h"

namespace kormela {
struct Deployment;
class Http;
} // namespace kormela

namespace kormela::catalogue {

class ComingSoonItemView final : public Tile {
public:
    ComingSoonItemView(ui::Stage& stage, const QRectF& cell, Http& http, const Deployment& deployment);

    TileType getType() const override { return TileType::ComingSoon; }
    std::optional<int> getSeries() const override { return std::nullopt; }

private:
    /// A number with its unit under it.
    struct Counter {
        ui::Text* number = nullptr;
        ui::Text* unit = nullptr;
        PluralForms forms;

        void show(qint64 count, const QString& digits) const;
    };

    void runCountdown(Http& http, const Deployment& deployment);
    void setTimeleft(UnixTime lastChange);
    void createTimer();
    void runTimer(UnixTime lastChange);
    void setCounterTime(UnixTime lastChange);
    void createTextCommingSoon();
    Seconds timeLeft(UnixTime lastChange) const;

    /// The countdown or the phrase.
    ui::Group* graph_ = nullptr;
    Counter days_, hours_, minutes_, seconds_;
    Handle requestTime_;
    Handle newSeriesTimer_;
};

} // namespace kormela::catalogue
