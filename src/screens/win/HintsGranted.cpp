/*
 * Passes the puzzle's reward to the view in the Will phase; OK runs the step's listener or,
 * without one, goes back a scene.
 */
#include "screens/win/HintsGranted.h"

#include "kit/navigation/BackEvent.h"

namespace kormela::win {

void HintsGranted::create(Ref<IHintsGrantedView> view, const WinStepParams& params)
{
    view_ = std::move(view);
    params_ = params;
}

void HintsGranted::onShow(ui::Phase phase)
{
    if (phase == ui::Phase::Will)
        view_->setHintCountText(params_.puzzle.winReward);
}

void HintsGranted::onTapButtonOk()
{
    if (params_.listener)
        params_.listener();
    else
        backEvent_.toPrevScene();
}

} // namespace kormela::win
