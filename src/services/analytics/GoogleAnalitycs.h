/// The analytics adapter over the web-analytics client.
#pragma once

#include "services/analytics/AnalyticsAdapter.h"

namespace kormela {

class MeasurementClient;

class GoogleAnalitycs final : public AnalyticsAdapter {
public:
    /// Nothing is reported before this.
    void init(MeasurementClient& client) { client_ = &client; }
    void report(const AnalyticsReport& report) override;

private:
    MeasurementClient* client_ = nullptr;
};

} // namespace kormela
