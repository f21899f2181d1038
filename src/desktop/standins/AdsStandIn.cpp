/*
 * Plays the part of an ad network by drawing banners and full-screen ads on two layers of its own
 * and reporting each phase to the game's listener. `init` has to come first: without a listener
 * nothing counts as loaded and `show` does nothing. The banner and the full-screen ad are
 * independent, but there is one full-screen ad at a time, and `fullScreenType_` is set exactly
 * while it is open. Every event goes out through `send`.
 */
#include "desktop/standins/AdsStandIn.h"

#include "engine/Display.h"
#include "engine/widgets/ProgressView.h"
#include "kit/Dialog.h"
#include "platform/BannerHeight.h"
#include "platform/Device.h"

namespace kormela {
namespace {

const QString LABEL = u"Имитация рекламы"_qs;
constexpr Color BACKGROUND = Color::bytes(36, 48, 70);
constexpr Color PALE = Color::bytes(201, 222, 232);

ui::Group& layerBehindAlerts(ui::Stage& stage)
{
    ui::Group& layer = stage.systemLayer().addGroup();
    // Sent to the back so that alerts already in the system layer stay above the ads.
    layer.toBack();
    return layer;
}

} // namespace

AdsStandIn::AdsStandIn(const StandIn::Host& host, ui::Stage& stage, const Device& device,
                       const Preferences& preferences)
    : standIn_(host, u"ads"_qs, u"рекламы"_qs), stage_(stage), device_(device), preferences_(preferences),
      banner_(layerBehindAlerts(stage)), fullScreen_(layerBehindAlerts(stage))
{
    // Puts the banner lowest, so that a full-screen ad covers it whichever layer was created
    // first.
    banner_.toBack();
}

void AdsStandIn::init(Owner owner, const AdClientParams&, Listener listener)
{
    owner_ = std::move(owner);
    listener_ = std::move(listener);
}

bool AdsStandIn::isLoaded(AdType) const
{
    // The type plays no part: a failing "load" makes every kind of ad unavailable.
    return listener_ && !standIn_.isFailing(u"load"_qs);
}

void AdsStandIn::show(AdType type, const AdShowParams& params)
{
    // A second full-screen ad is dropped without an event while one is open; a banner may still be
    // shown.
    if (!isLoaded(type) || (type != AdType::Banner && fullScreenType_))
        return;
    // Unlike a failing "load", which makes `show` return silently, this failure is set per ad type
    // and reaches the listener as an event.
    if (standIn_.isFailing(adTypeName(type)))
        return send({.type = type, .phase = AdPhase::Failed, .isError = true, .response = u"no fill"_qs});

    if (type == AdType::Banner)
        addBanner(params.yAlign);
    else
        addFullScreenAd(type);
    send({type, AdPhase::Displayed});
}

void AdsStandIn::hide(AdType type)
{
    // Full-screen ads end only through `closeFullScreenAd`. Hiding a banner that is not there
    // sends nothing.
    if (type != AdType::Banner || banner_.numChildren() == 0)
        return;
    banner_.clear();
    send({type, AdPhase::Hidden});
}

bool AdsStandIn::closeFullScreenAd()
{
    // Taking the type and clearing it in one step means that a second call finds nothing and sends
    // no second `Closed`.
    const auto type = std::exchange(fullScreenType_, std::nullopt);
    if (!type)
        return false;
    fullScreen_.clear();
    send({*type, AdPhase::Closed});
    return true;
}

void AdsStandIn::addBanner(AdShowParams::Edge edge)
{
    const QRectF safe = stage_.screen().safeRect();
    const ui::Place place = edge == AdShowParams::Edge::Top ? ui::Place(safe.topLeft(), ui::TOP_LEFT)
                                                            : ui::Place(safe.bottomLeft(), ui::BOTTOM_LEFT);
    // Showing the banner again replaces the old one, for instance to move it to the other edge.
    banner_.clear();
    ui::Rect& strip = banner_.addRect(place, {safe.width(), getBannerHeight(device_.info(), preferences_)}, PALE);
    // Keeps touches on the strip from reaching the game beneath it.
    strip.blockTouches();
    banner_.addText(strip.bounds().center(), LABEL + u": баннер"_qs, {.size = 13, .color = BACKGROUND});
}

void AdsStandIn::addFullScreenAd(AdType type)
{
    fullScreenType_ = type;
    const QPointF center = ScreenGeometry::center;
    fullScreen_.addBackdrop(BACKGROUND);
    fullScreen_.addText(center - QPointF(0, 70), LABEL, {.font = ui::SYSTEM_FONT_BOLD, .size = 24});
    const QString note = type == AdType::RewardedVideo ? u"Досмотрите ролик до конца, чтобы получить награду."_qs
                                                       : u"На телефоне здесь было бы объявление."_qs;
    fullScreen_.addText(center - QPointF(0, 25), note,
                        {.size = 15, .color = PALE, .width = 240, .align = ui::Align::Center});
    if (type == AdType::RewardedVideo)
        addVideo();
    dialog::addRoundedButton(fullScreen_, center + QPointF(0, 70), {.id = u"ad:close"_qs, .label = u"Закрыть"_qs},
                             [this] { closeFullScreenAd(); });
}

void AdsStandIn::addVideo()
{
    auto& bar = fullScreen_.addWidget<ui::ProgressView>(ScreenGeometry::center + QPointF(0, 20), {.size = {220, 6}});
    // `PlaybackEnded` is sent only when the bar has run its full length, and ahead of `Closed`, so
    // the listener knows the video was watched before it hears that the ad is gone.
    const auto onEnded = [this] {
        send({AdType::RewardedVideo, AdPhase::PlaybackEnded});
        closeFullScreenAd();
    };
    stage_.transitions().animate(bar, {.time = VIDEO_LENGTH, .onComplete = onEnded},
                                 [&bar](double progress) { bar.setProgress(progress); });
}

void AdsStandIn::send(const AdEvent& event)
{
    // The event is copied because the caller's temporary is gone when the call runs. The listener
    // is read only then, so a new `init` in between redirects it.
    standIn_.later(owner_, [this, event] { listener_(event); });
}

} // namespace kormela
