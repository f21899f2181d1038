/*
 * Turns the taps of the quick buy dialog into purchases, videos and an exit, and pays the hint for
 * a watched video. Creation must come first, since it supplies the view and the interval between
 * videos that the other methods use. Showing the dialog starts listening to the advertisements,
 * and hiding it stops that. The reward hangs on the event that playback has ended, not on the tap
 * that started the video.
 */
#include "screens/shop/QuickBuyPresenter.h"

#include "kit/AudioPlayer.h"
#include "model/settings/ConfigManager.h"
#include "platform/Clock.h"
#include "screens/shop/VideoAlerts.h"
#include "services/ads/AdManager.h"
#include "services/analytics/UsageAnalytics.h"
#include "services/config/RemoteConfig.h"
#include "services/store/ShopManager.h"

#include <utility>

namespace kormela::shop {

void QuickBuyPresenter::create(Ref<IQuickBuyView> view)
{
    view_ = std::move(view);
    // Read once per opening, so the interval stays the same while the dialog is up.
    videoInterval_ = with_.remoteConfig.getIntervalVideo();
}

void QuickBuyPresenter::onShow()
{
    with_.adManager.addEventListener(lifetime_, [this](const AdEvent& event) {
        if (event.phase == AdPhase::PlaybackEnded)
            grantVideoReward();
    });
    showCooldown();
}

void QuickBuyPresenter::onHide(ui::Phase phase)
{
    // Matches the listener added on showing. Were it left in place, a video that ended elsewhere
    // would pay here too.
    if (phase == ui::Phase::Will)
        with_.adManager.removeEventListener(lifetime_);
}

void QuickBuyPresenter::onVideoTap()
{
    // While neither state applies, the tap gives only the sound, as the countdown already shows
    // why.
    const VideoOffer::State state = videoOffer().state;
    if (state == VideoOffer::State::Open)
        view_->showVideoAlert();
    else if (state == VideoOffer::State::LimitReached)
        view_->showMessageVideoShownNotAllowed();
    with_.audioPlayer.playSoundIfOn(Sound::Button);
}

void QuickBuyPresenter::onTapVideoAlert(int button)
{
    if (button != WATCH_VIDEO_BUTTON)
        return;
    // Checked after the answer, because the advertisement may not be ready even though the offer
    // is open.
    if (!with_.adManager.isLoaded(AdType::RewardedVideo))
        return view_->showMessageVideoNotAvailable();
    with_.adManager.show(AdType::RewardedVideo);
    report(u"ad_reward"_qs);
}

void QuickBuyPresenter::onBuyTap()
{
    constexpr int PACK = 50;
    // If the store's list has no pack of this size, nothing is bought, but the dialog still closes
    // and reports the choice.
    if (const auto productId = with_.shopManager.items().getHintIdByCount(PACK))
        with_.shopManager.buyWithCurrentCost(*productId, {.source = u"quick_buy"_qs});
    leave(u"buy"_qs);
}

void QuickBuyPresenter::onCancelTap()
{
    leave(u"cancel"_qs);
}

void QuickBuyPresenter::grantVideoReward()
{
    with_.configManager.addHints(1);
    // One write stores both the hint and the start of the wait.
    with_.configManager.refreshReward(with_.clock.unixTime());
    showCooldown();
    view_->gotoParentScene();
}

void QuickBuyPresenter::showCooldown()
{
    // With no wait left the row is not touched and keeps its active look.
    const Seconds wait = videoOffer().remainingWait;
    if (wait <= 0s)
        return;
    view_->startVideoCountdown();
    view_->onTimerInit(wait);
}

void QuickBuyPresenter::leave(const QString& choice)
{
    view_->gotoParentScene();
    report(choice);
    with_.audioPlayer.playSoundIfOn(Sound::Button);
}

void QuickBuyPresenter::report(const QString& choice)
{
    with_.analytics.selectContent(u"quickBuy"_qs, choice);
}

VideoOffer QuickBuyPresenter::videoOffer() const
{
    return VideoOffer::of(with_.configManager, with_.clock, videoInterval_);
}

} // namespace kormela::shop
