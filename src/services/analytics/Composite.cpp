/*
 * Hands reports to the adapters in the order they were added, and turns scene requests into screen
 * changes while tracking is on.
 */
#include "services/analytics/Composite.h"

#include "platform/Device.h"

namespace kormela {

void Composite::onSceneRequested(const QString& sceneName)
{
    if (excludedScenes_ && !excludedScenes_->contains(sceneName))
        setCurrentScreen(sceneName);
}

void Composite::report(const AnalyticsReport& report)
{
    if (device_.info().isDevice())
        for (AnalyticsAdapter* adapter : adapters_)
            adapter->report(report);
}

} // namespace kormela
