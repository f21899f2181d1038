/// The complete set of analytics operations, which an adapter must have to be added to the `Composite`.
#pragma once

#include "base/Time.h"
#include "services/analytics/UsageAnalytics.h"

#include <QString>

namespace kormela {

class AnalyticsAdapter : public UsageAnalytics {
public:
    void startLoadModule(const QString& moduleName);
    void errorLoadModule(const QString& moduleName);
    void timeoutLoadModule(const QString& moduleName);
    void timeLoadDb(Milliseconds time);
};

} // namespace kormela
