/*
 * Drives the home screen by setting up the filtered list on the shared catalogue presenter, then
 * deciding at each entry between the tutorial and the wheel. create must come first, as the other
 * methods reach the screen through home_. The stored tutorial progress gates the tutorial itself,
 * the delete tip and interstitials. Leaving the screen stops downloads and drops a pending time
 * request, so a late answer cannot open the wheel elsewhere.
 */
#include "screens/catalogue/home/HomePresenter.h"

#include "base/Json.h"
#include "kit/routes/CatalogueRoutes.h"
#include "model/catalogue/FilterList.h"
#include "model/settings/ConfigManager.h"
#include "model/shop/SaleManager.h"
#include "platform/DateLib.h"
#include "platform/Preferences.h"
#include "services/analytics/Composite.h"
#include "services/analytics/FirstSession.h"

namespace kormela::catalogue {
namespace {

constexpr int HOME_TUTORIAL_SEEN = 1;
constexpr int PUZZLE_TUTORIAL_SEEN = 2;

} // namespace

HomePresenter::HomePresenter(const Collaborators& collaborators, Composite& analytics, FirstSession& firstSession)
    : CataloguePresenter(collaborators), analytics_(analytics), firstSession_(firstSession)
{}

void HomePresenter::create(const Ref<IView>& view)
{
    // Set before attach because hooks such as onEmptyPage use home_ without a check.
    home_ = view;
    FilterManager filterManager(with().filterList.list());
    filterManager.activateFilter(with().filterList.defaultFilter());
    attach({*view, view.owner()}, {*view, view.owner()}, {.filterManager = std::move(filterManager)});
}

void HomePresenter::onShow(ui::Phase phase)
{
    CataloguePresenter::onShow(phase);
    if (phase != ui::Phase::Did)
        return;
    // The member flag keeps this presenter from starting the tutorial twice, even if the stored
    // progress reads 0 again.
    if (with().config.getTutorial() != 0 || hasShownTutorial_)
        return checkWheelFortune();
    home_->showTutorial();
    with().config.setTutorial(HOME_TUTORIAL_SEEN);
    hasShownTutorial_ = true;
}

void HomePresenter::onHide(ui::Phase phase)
{
    if (phase != ui::Phase::Will)
        return;
    onStopDownload();
    serverTimeRequest_.cancel();
}

void HomePresenter::onSelectFilter(const QString& name)
{
    selectFilter(name);
    with().config.setFilter(name);
    report(u"filter"_qs, name);
}

void HomePresenter::onSynchronised()
{
    ui::Navigator& navigator = with().navigator;
    if (!home_ || navigator.currentScene() != routes::home)
        return;
    // A new screen would end the tutorial for good and close the overlay, be it a wheel with the day's prize on it.
    if (home_->isTutorialRunning() || !navigator.currentOverlay().isEmpty()) {
        selectFilter(with().filterList.defaultFilter());
        home_->setIsAllowSound(with().config.getSound());
        return;
    }
    // Removed first so that gotoScene builds the screen anew instead of meeting the one already
    // there.
    navigator.removeScene(routes::home);
    navigator.gotoScene(routes::home);
}

bool HomePresenter::isDeleteTipDue() const
{
    return CataloguePresenter::isDeleteTipDue() && with().config.getTutorial() >= HOME_TUTORIAL_SEEN;
}

bool HomePresenter::isInterstitialDue() const
{
    // Showing the home tutorial stores only 1, so it does not by itself make interstitials due.
    return with().config.getTutorial() >= PUZZLE_TUTORIAL_SEEN;
}

void HomePresenter::onDownloadStarted(const AdapterScanwordItem& item)
{
    firstSession_.setParam(u"download_series"_qs, item.getId());
}

void HomePresenter::report(const QString& area, const QString& item)
{
    analytics_.selectContent(area, item);
}

void HomePresenter::checkWheelFortune()
{
    if (with().saleManager.isSaleTime())
        return;
    const auto onTime = [this](std::optional<UnixTime> now) {
        const UnixTime lastSpin = json::toInteger(with().preferences.value(u"lastShowWheel"_qs)).value_or(0);
        // A missing or unreadable last spin counts as 0, which lies decades back and lets the
        // wheel open. Without a server time nothing opens.
        if (now && Seconds(*now - lastSpin) > DateLib::getTimeDay())
            home_->showWheelFortune();
    };
    serverTimeRequest_ = DateLib::getServerTime(home_.owner(), with().http, with().deployment, onTime);
}

} // namespace kormela::catalogue
