/// The analytics adapter over the mobile analytics client.
#pragma once

#include "services/analytics/AnalyticsAdapter.h"

namespace kormela {

class Device;
class MobileAnalytics;

/// Silent in the simulator. Failures of the client stay here, except when setting the screen.
class Analytics final : public AnalyticsAdapter {
public:
    Analytics(MobileAnalytics& client, const Device& device) : client_(client), device_(device) {}

    void init();
    void report(const AnalyticsReport& report) override;

private:
    MobileAnalytics& client_;
    const Device& device_;
};

} // namespace kormela
