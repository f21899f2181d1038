/*
 * Maps reports to web hits: an event through its `webHit`, if it has one, and a screen as a scene
 * entry.
 */
#include "services/analytics/GoogleAnalitycs.h"

#include "base/Overloaded.h"
#include "services/analytics/MeasurementClient.h"

namespace kormela {

void GoogleAnalitycs::report(const AnalyticsReport& report)
{
    if (!client_)
        return;
    const auto sendEvent = [&](const AnalyticsEvent& event) {
        if (event.webHit)
            client_->logEvent(*event.webHit);
    };
    const auto sendProperty = [&](const UserProperty& property) {
        // A property has no hit of its own kind, so `language` with `ru` becomes category
        // `user_properties`, action `language`, label `ru`.
        client_->logEvent({u"user_properties"_qs, property.name, property.value, {}});
    };
    const auto sendScreen = [&](const ScreenView& view) { client_->enterScene(view.sceneName); };
    std::visit(Overloaded{sendEvent, sendProperty, sendScreen}, report);
}

} // namespace kormela
