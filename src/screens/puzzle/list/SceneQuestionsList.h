/// The puzzle as a list of its clues in two tabs, unsolved and solved, answered on the on-screen keyboard.
#pragma once

#include "engine/scenes/Scene.h"
#include "kit/routes/PuzzleRoutes.h"
#include "screens/puzzle/IView.h"
#include "screens/puzzle/PopupsScanword.h"
#include "screens/puzzle/keyboard/OnScreenKeyboard.h"
#include "screens/puzzle/list/QuestionListItem.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace kormela::ui {
class TabBar;
}

namespace kormela::puzzle {

class ScanwordPresenter;

// Works as an IView: setOptions and showScanword only store what the building of the list draws
// on, and the popup messages pass straight on to popups_. The private methods build the tabs, the
// counts and the list.
class SceneQuestionsList final : public ui::Scene<ScanwordSceneParams>, public IView {
public:
    // Keeps references to all three arguments, so they must outlive the scene.
    SceneQuestionsList(ScanwordPresenter& presenter, const DeviceInfo& device, Panels& panels)
        : presenter_(presenter), device_(device), panels_(panels)
    {}

    void setOptions(const PuzzleViewOptions& options) override { options_ = options; }
    void createKeyboard() override;
    void hideKeyboard() override;
    void showKeyboard() override;
    void showScanword(const ShownPuzzle& puzzle) override { puzzle_ = puzzle; }
    void changeStateCell(int x, int y, STATE_CELL state) override;
    void setTextCell(int x, int y, const QString& text, const std::optional<KeywordParams>&) override;
    void showBigQuestionText(const QString& text) override;
    // popups_ starts out null and is used unchecked here, in showMessagePercentComplete and in
    // showHowToBuy, so it must be set before any of the three is called.
    void showMessageAccentShop() override { popups_->showMessageAccentShop(); }
    void showMessagePercentComplete(int percent) override { popups_->showMessagePercentComplete(percent); }
    void showJoke(const QString& text) override;
    bool isShowRevardVideoHint() const override { return true; }
    void setProgressComplete(int done, int total) override;
    TypeView getTypeView() const override { return TypeView::questionsList; }
    void moveToQuestion(QPoint question, QPoint activeCell) override;
    void showMessageHintsEnded(const QString& title, const QString& message) override;
    void showHowToBuy() override { popups_->showHowToBuy(); }

private:
    /// What the present tab shows of one position of the grid: a clue, or the boxes of a letter.
    struct Position {
        // A plain pointer that owns nothing: the clue must outlive the entry. It stays null until
        // a clue is set, so test it before use.
        const Question* question = nullptr;
        /// Of the clue's boxes, in the list.
        double y = 0;
        QuestionListItem::Boxes boxes;
    };

    void create(const ScanwordSceneParams& params) override;
    void show(ui::Phase phase) override;
    void hide(ui::Phase phase) override;
    void destroy() override { destroyKeyboard(); }

    void addTabBar();
    void addCounts();
    void addList();
    void addActionBar();

    // Positions describe one tab only, so those of the former tab no longer hold once the other is
    // shown.
    void fillList(bool isSolved);
    const Position& at(int x, int y) const;
    void scrollToQuestion(const Position& position);
    void onTouchBox(const LetterQuestionsList& box, const ui::TouchEvent& event);
    void onKey(const Key& key);
    // Gives 0 while there is no keyboard, so the height can go into sums without a test of
    // keyboard_ first.
    double keyboardHeight() const { return keyboard_ ? keyboard_->getKeyboardHeight() : 0; }
    void destroyKeyboard();

    ScanwordPresenter& presenter_;
    const DeviceInfo& device_;
    Panels& panels_;
    std::unique_ptr<PopupsScanword> popups_;

    // This and the next three pointers are null until the scene's elements are built.
    ui::TabBar* tabBar_ = nullptr;
    ui::Text* unsolvedCount_ = nullptr;
    ui::Text* solvedCount_ = nullptr;
    ui::ScrollView* list_ = nullptr;
    Ref<OnScreenKeyboard> keyboard_;

    ShownPuzzle puzzle_;
    PuzzleViewOptions options_;
    // Ordered by the first number, then the second: {1, 9} comes before {2, 0}. Adding entries
    // leaves references to the others valid, but clearing the map ends them all.
    std::map<std::pair<int, int>, Position> index_;
    double rowsHeight_ = 0;
    int touchId_ = 0;
};

} // namespace kormela::puzzle
