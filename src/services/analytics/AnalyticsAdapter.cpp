/*
 * Phrases the progress of loading as events, giving the module name or the time twice: inside the
 * parameters and as a separate argument.
 */
#include "services/analytics/AnalyticsAdapter.h"

namespace kormela {

void AnalyticsAdapter::startLoadModule(const QString& moduleName)
{
    event(u"load_module_start"_qs, {{"module_name", moduleName}}, moduleName);
}

void AnalyticsAdapter::errorLoadModule(const QString& moduleName)
{
    event(u"load_module_error"_qs, {{"module_name", moduleName}}, moduleName);
}

void AnalyticsAdapter::timeoutLoadModule(const QString& moduleName)
{
    event(u"load_module_timeout"_qs, {{"module_name", moduleName}}, moduleName);
}

void AnalyticsAdapter::timeLoadDb(Milliseconds time)
{
    // In milliseconds: a second and a half is reported as 1500.
    const qint64 count = time.count();
    event(u"load_module_time"_qs, {{"time", count}}, count);
}

} // namespace kormela
