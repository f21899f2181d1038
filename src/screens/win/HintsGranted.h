/// The first win step: tells how many hints the puzzle has earned.
#pragma once

#include "base/Lifetime.h"
#include "screens/win/IView.h"
#include "screens/win/WinStep.h"

namespace kormela {
class BackEvent;
}

namespace kormela::win {

class HintsGranted {
public:
    explicit HintsGranted(BackEvent& backEvent) : backEvent_(backEvent) {}

    void create(Ref<IHintsGrantedView> view, const WinStepParams& params);
    void onShow(ui::Phase phase);
    void onTapButtonOk();

private:
    BackEvent& backEvent_;
    Ref<IHintsGrantedView> view_;
    WinStepParams params_;
};

} // namespace kormela::win
