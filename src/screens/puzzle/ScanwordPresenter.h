/// Runs the puzzle screen: takes the player's touches to the rules, and what the rules report to the view.
#pragma once

#include "base/Lifetime.h"
#include "engine/scenes/Navigator.h"
#include "kit/routes/PuzzleRoutes.h"
#include "model/puzzle/GridEvent.h"
#include "model/puzzle/InputEvent.h"
#include "screens/puzzle/IView.h"

#include <functional>
#include <memory>

namespace kormela {
enum class QuestionStep;
}

namespace kormela::puzzle {

/// It outlives its scenes, which are built anew when the player comes back from the shop or the settings.
class ScanwordPresenter {
public:
    // The phases of the scene. `owner` is the scene, after whose end the view is left alone.
    void create(IView& view, Owner owner, const ScanwordSceneParams& params);
    void show(ui::Phase phase);
    void hide(ui::Phase phase);
    void destroy();

    void onTapCell(int x, int y);
    void onEventKeyboard(const InputEvent& event);
    void onEventChangeQuestionButtons(QuestionStep step);

    void onTouchBack();
    void onTouchCart();
    void onTouchAskVK();
    void onTouchAskFriends();
    void onTouchVideo();
    void onTouchSettingsTap();
    void onTouchQuestionList();
    /// A touch ended on a joke's window. `isFullSize` is the popup's own flag, false at first.
    void onTapJoke(bool& isFullSize, const std::function<void()>& showFullText);
    void onTutorialEnded();
};

} // namespace kormela::puzzle
