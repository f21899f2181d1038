/// What the home presenter asks of its screen.
#pragma once

#include "screens/catalogue/browser/IBarView.h"
#include "screens/catalogue/browser/ISeries.h"

namespace kormela::catalogue {

class IView : public virtual ISeries, public IBarView {
public:
    virtual void showWheelFortune() = 0;
    virtual void showTutorial() = 0;
    virtual bool isTutorialRunning() const = 0;
    /// The filter overlay's way back to the presenter.
    virtual void onSelectFilter(const QString& name) = 0;
    /// A page came back empty.
    virtual void notifyScanwordsEnded() = 0;
};

} // namespace kormela::catalogue
