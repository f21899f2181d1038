/*
 * Starts the product-analytics client with the device's identity and facts, then passes it events
 * and user properties. Calls to the client are not guarded here, so its exceptions reach the
 * caller.
 */
#include "services/analytics/MixpanelAdapter.h"

#include "base/Overloaded.h"
#include "platform/Device.h"
#include "platform/ProductAnalytics.h"

namespace kormela {

void MixpanelAdapter::init(const QString& token)
{
    const DeviceInfo& device = device_.info();
    if (device.isSimulator())
        return;
    client_.init(token);
    client_.identify(device.deviceId);
    // Registered before `Online` is tracked, so that this first event can already carry them, and
    // after `identify`, so that it counts for this device.
    client_.registerSuperProperties({{"platform", device.platformId()},
                                     {"appName", device.appName},
                                     {"appVersionString", device.appVersionString},
                                     {"build", device.build}});
    client_.track(u"Online"_qs, {});
    // These describe the user rather than an event, which is why the platform is given here again.
    client_.setPeopleProperties({{"model", device.model},
                                 {"architectureInfo", device.architectureInfo},
                                 {"platform", device.platformId()},
                                 {"platformVersion", device.platformVersion},
                                 {"language", device.language}});
}

void MixpanelAdapter::report(const AnalyticsReport& report)
{
    if (device_.info().isSimulator())
        return;
    const auto track = [&](const AnalyticsEvent& event) { client_.track(event.name, event.params); };
    const auto setProperty = [&](const UserProperty& property) {
        client_.setPeopleProperties({{property.name, property.value}});
    };
    // Screen views are dropped, but the empty handler must stay: the visit does not compile
    // without one for them.
    std::visit(Overloaded{track, setProperty, [](const ScreenView&) {}}, report);
}

} // namespace kormela
