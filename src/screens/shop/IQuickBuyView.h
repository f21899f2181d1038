/// What the presenter of quick buy asks of its dialog.
#pragma once

#include "base/Time.h"

namespace kormela::shop {

class IQuickBuyView {
public:
    virtual ~IQuickBuyView() = default;

    /// Gives the video row its waiting look.
    virtual void startVideoCountdown() = 0;
    virtual void onTimerInit(Seconds seconds) = 0;
    virtual void showVideoAlert() = 0;
    virtual void showMessageVideoShownNotAllowed() = 0;
    virtual void showMessageVideoNotAvailable() = 0;
    /// Closes the dialog, and with it this view.
    virtual void gotoParentScene() = 0;
};

} // namespace kormela::shop
