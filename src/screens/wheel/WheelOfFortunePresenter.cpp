/*
 * Runs the wheel's rules between the view and the stored settings. init takes the view and must
 * come first, as the other steps call it unguarded. A twist starts the wheel, the stopped wheel
 * leaves its prize in prize_, and a pickup turns that into hints.
 */
#include "screens/wheel/WheelOfFortunePresenter.h"

#include "model/settings/ConfigManager.h"
#include "platform/DateLib.h"
#include "platform/Preferences.h"
#include "services/analytics/UsageAnalytics.h"
#include "services/api/ServerLog.h"
#include "services/feedback/FeedbackDialog.h"

#include <utility>

namespace kormela::wheel {

void WheelOfFortunePresenter::init(Ref<IView> view)
{
    view_ = std::move(view);
    prize_.reset();
    with_.configManager.load();
    report(u"create"_qs);
}

void WheelOfFortunePresenter::onShow()
{
    view_->setHintsCount(with_.configManager.getHints());
}

void WheelOfFortunePresenter::wheelListener(int prize)
{
    prize_ = prize;
    view_->onWheelStopped();
}

void WheelOfFortunePresenter::onTapButtonTwist()
{
    view_->wheelTwist();
    // Stored at the twist and not at the pickup, so leaving without collecting does not undo it.
    with_.prefs.save(u"lastShowWheel"_qs, DateLib::getCurrentDateTable(with_.clock).toSecsSinceEpoch());
    report(u"twist"_qs);
}

void WheelOfFortunePresenter::onTapButtonPickup()
{
    // The exchange empties prize_ at once, so a second tap returns early: a prize of 3 is credited
    // once, not as 6.
    const std::optional<int> prize = std::exchange(prize_, std::nullopt);
    if (!prize)
        return;
    with_.configManager.addHints(*prize);
    with_.configManager.save();
    with_.serverLog.logHints(u"wheel_fortune"_qs);
    view_->showFinalScreen(with_.configManager.getHints());
    report(u"pick %1"_qs.arg(*prize));
}

void WheelOfFortunePresenter::onTapButtonClose(bool isSmooth)
{
    view_->wheelStop();
    view_->closeWindow(isSmooth);
    with_.feedbackDialog.showIfPossibly();
    report(u"close"_qs);
}

void WheelOfFortunePresenter::report(const QString& item)
{
    with_.analytics.selectContent(u"wheel of fortune"_qs, item);
}

} // namespace kormela::wheel
