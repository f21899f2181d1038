/// The analytics adapter over the product-analytics client.
#pragma once

#include "services/analytics/UsageAnalytics.h"

namespace kormela {

class Device;
class ProductAnalytics;

/// It lacks the operations on loading modules, so the `Composite` does not take it. Silent in the simulator.
class MixpanelAdapter final : public UsageAnalytics {
public:
    MixpanelAdapter(ProductAnalytics& client, const Device& device) : client_(client), device_(device) {}

    void init(const QString& token);
    void report(const AnalyticsReport& report) override;

private:
    ProductAnalytics& client_;
    const Device& device_;
};

} // namespace kormela
