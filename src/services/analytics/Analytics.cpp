/*
 * Translates each report into one call of the mobile analytics client, chosen by the kind of
 * report.
 */
#include "services/analytics/Analytics.h"

#include "base/Overloaded.h"
#include "base/ProtectedCall.h"
#include "platform/Device.h"
#include "platform/MobileAnalytics.h"

namespace kormela {

void Analytics::init()
{
    if (device_.info().isDevice())
        protectedCall([&] { client_.init(); });
}

void Analytics::report(const AnalyticsReport& report)
{
    if (device_.info().isSimulator())
        return;
    const auto logEvent = [&](const AnalyticsEvent& event) {
        protectedCall([&] { client_.logEvent(event.name, event.params); });
    };
    const auto setProperty = [&](const UserProperty& property) {
        protectedCall([&] { client_.setUserProperty(property.name, property.value); });
    };
    // An exception from here leaves `report`, and under `Composite` it keeps the adapters that
    // come later from getting the same screen.
    const auto setScreen = [&](const ScreenView& view) {
        client_.setCurrentScreen(view.sceneName.isEmpty() ? u"defaultScreenName"_qs : view.sceneName,
                                 u"defaultScreenClass"_qs);
    };
    // `std::visit` needs a handler for each alternative, so a new kind of report does not compile
    // until it is handled here.
    std::visit(Overloaded{logEvent, setProperty, setScreen}, report);
}

} // namespace kormela
