/*
 * Starts the loader and, when it signals its finish, ends the step according to whether the
 * catalogue is open. A successful load is first timed for the analytics and logged with the
 * player's scanword counts.
 */
#include "services/content/steps/LoaderDb.h"

#include "base/Constants.h"
#include "model/catalogue/Catalog.h"
#include "model/catalogue/ScanwordStorage.h"
#include "platform/Clock.h"
#include "services/analytics/Composite.h"
#include "services/api/ServerLog.h"
#include "services/content/Loader.h"

#include <utility>

namespace kormela::steps {

void LoaderDb::init(EndCallback tryEndLoadModule)
{
    // Time is counted from the end of the splash delay: with a delay of 2 s, a finish 5 s after
    // `init` is reported as 3 s.
    const Milliseconds firstRequest = with_.clock.uptime() + SPLASH_SCREEN_DELAY;
    // Connected before `start`, so that a finish signalled from within that call is heard too.
    with_.loader.finished.connect(lifetime_, [this, firstRequest, end = std::move(tryEndLoadModule)] {
        if (!isInit()) {
            end(StepResult::Failed);
            return;
        }
        with_.analytics.timeLoadDb(with_.clock.uptime() - firstRequest);
        with_.serverLog.logHints(u"app_start"_qs,
                                 {{u"count_completed_scanwords"_qs, with_.storage.getCountCompletedScanwords()},
                                  {u"count_started_scanwords"_qs, with_.storage.getCountBeganScanwords()}});
        end(StepResult::Done);
    });
    with_.loader.start();
}

bool LoaderDb::isInit() const
{
    return with_.catalog.isOpen();
}

} // namespace kormela::steps
