/*
 * Decides when the banner may show and follows the ad events that might change this. Showing it
 * also registers the listener, through which an interstitial hides the banner when displayed and
 * asks for it again when closed. Each event is stored as the type's status before anything reacts
 * to it.
 */
#include "screens/puzzle/PuzzleAds.h"

#include "kit/routes/PuzzleRoutes.h"
#include "model/settings/ConfigManager.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "screens/puzzle/OpenPuzzle.h"
#include "services/ads/AdManager.h"
#include "services/analytics/FirstSession.h"

#include <QDebug>

namespace kormela::puzzle {

void PuzzleAds::showBannerIfAllowed()
{
    // All four must hold: the grid is the current scene, ads are not removed, the puzzle is
    // unfinished and its tutorial has been seen.
    if (!isOnGrid() || with_.preferences.isSet(PREFERENCE_REMOVE_AD) || puzzle_.isCompleted ||
        with_.config.getTutorial() != PUZZLE_TUTORIAL_SEEN)
        return;
    // Registered before the request, so that the banner's first events are heard.
    with_.adManager.addEventListener(lifetime_, [this](const AdEvent& event) { onAdEvent(event); });
    with_.adManager.show(AdType::Banner, {.yAlign = AdShowParams::Edge::Top});
}

void PuzzleAds::showBannerSoon(Owner owner)
{
    constexpr Seconds DELAY{3};
    // The conditions are tested when the delay ends, not now. The callback uses `this`, so `owner`
    // must not outlast this object.
    with_.clock.after(std::move(owner), DELAY, [this] { showBannerIfAllowed(); });
}

void PuzzleAds::hideBanner()
{
    with_.adManager.hide(AdType::Banner);
}

// Leaves a visible banner where it is; hiding it is a separate call.
void PuzzleAds::stopListening()
{
    with_.adManager.removeEventListener(lifetime_);
}

void PuzzleAds::onAdEvent(const AdEvent& event)
{
    // Must come first, since `onBannerEvent` reads the stored status of the interstitial.
    with_.adManager.setAdStatus(event.type, event.phase);
    if (event.type == AdType::Banner)
        onBannerEvent(event);
    else if (event.type == AdType::Interstitial && event.phase == AdPhase::Displayed)
        hideBanner();
    else if (event.type == AdType::Interstitial && event.phase == AdPhase::Closed)
        showBannerIfAllowed();
    count(event);
}

void PuzzleAds::onBannerEvent(const AdEvent& event)
{
    const bool isDisplayed = event.phase == AdPhase::Displayed;
    // A banner can arrive late, after the player has left the grid or while an interstitial is up,
    // and is then hidden again.
    if (isDisplayed && (!isOnGrid() || with_.adManager.getAdStatus(AdType::Interstitial) == AdPhase::Displayed))
        hideBanner();
    if (isDisplayed || event.phase == AdPhase::Hidden)
        puzzle_.view().updateZoomBorders();
}

void PuzzleAds::count(const AdEvent& event)
{
    const QString type = adTypeName(event.type);
    if (event.phase == AdPhase::Displayed) {
        with_.firstSession.incParam(u"ad_displayed_"_qs + type);
    } else if (event.phase == AdPhase::Failed) {
        with_.firstSession.incParam(u"ad_failed_"_qs + type);
        qInfo().noquote() << "The" << type << "ad failed:" << event.response;
    }
}

bool PuzzleAds::isOnGrid() const
{
    return with_.navigator.currentScene() == routes::SceneGrid;
}

} // namespace kormela::puzzle
