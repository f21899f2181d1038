/// Ads on the desktop: a labelled banner, an interstitial, and a "video" that is a few seconds of progress bar.
#pragma once

#include "base/Time.h"
#include "desktop/standins/StandIn.h"
#include "platform/AdMediation.h"

namespace kormela {

namespace ui {
class Group;
class Stage;
} // namespace ui
class Device;

/// The state file is "ads.json". The operations that can fail: "load", and each ad type by its name.
class AdsStandIn final : public AdMediation {
public:
    static constexpr Milliseconds VIDEO_LENGTH = 4s;

    AdsStandIn(const StandIn::Host& host, ui::Stage& stage, const Device& device, const Preferences& preferences);

    void init(Owner owner, const AdClientParams& params, Listener listener) override;
    bool isLoaded(AdType type) const override;
    void show(AdType type, const AdShowParams& params) override;
    void hide(AdType type) override;
    void setSegmentFilter(const QJsonObject&) override {}

    /// For the back key. Answers whether an ad covered the screen.
    bool closeFullScreenAd();

private:
    void addBanner(AdShowParams::Edge edge);
    void addFullScreenAd(AdType type);
    void addVideo();
    void send(const AdEvent& event);

    StandIn standIn_;
    ui::Stage& stage_;
    const Device& device_;
    const Preferences& preferences_;
    ui::Group& banner_;
    ui::Group& fullScreen_;
    std::optional<AdType> fullScreenType_;
    Owner owner_;
    Listener listener_;
};

} // namespace kormela
