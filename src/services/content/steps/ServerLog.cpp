/*
 * Gives the hint log its source for the hint balance, logs the start of the app and ends the step
 * at once.
 */
#include "services/content/steps/ServerLog.h"

#include "model/settings/ConfigManager.h"
#include "platform/Device.h"
#include "services/api/ServerLog.h"

namespace kormela::steps {

void ServerLog::init(EndCallback tryEndLoadModule)
{
    // The capture binds the settings object and not this step, so the getter does not depend on
    // the step staying alive.
    log_.setHintGetter([&configManager = configManager_] { return configManager.getHints(); });
    log_.logHints(u"app_start"_qs, {{u"ver"_qs, device_.info().appVersionString},
                                    {u"platform"_qs, device_.info().platformId()},
                                    {u"score"_qs, configManager_.getScore()}});
    tryEndLoadModule(StepResult::Done);
}

} // namespace kormela::steps
