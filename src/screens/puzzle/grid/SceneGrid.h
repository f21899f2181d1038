/// The screen on which a puzzle is solved: the grid under the zoom, and the bars and buttons around it.
#pragma once

#include "engine/scenes/Scene.h"
#include "kit/routes/PuzzleRoutes.h"
#include "kit/zoom/Zoom.h"
#include "screens/puzzle/IView.h"
#include "screens/puzzle/PopupsScanword.h"
#include "screens/puzzle/grid/MenuBar.h"
#include "screens/puzzle/grid/RepeatedTaps.h"
#include "screens/puzzle/grid/ViewGrid.h"

#include <memory>
#include <optional>

namespace kormela {
class Preferences;
}

namespace kormela::ui {
class ProgressView;
}

namespace kormela::puzzle {

class ScanwordPresenter;

/// It has no keyboard and offers no video, so those operations of the view do nothing.
class SceneGrid final : public ui::Scene<ScanwordSceneParams>, public IView {
public:
    // The scene copies this struct but not what it refers to, so all of that has to outlive the
    // scene.
    struct Collaborators {
        ScanwordPresenter& presenter;
        const DeviceInfo& device;
        const Preferences& preferences;
        const Panels& panels;
        MenuBar::Shared& menuBars;
    };

    explicit SceneGrid(const Collaborators& collaborators);

    void setProgressLinePercents(const std::vector<int>& percents) override;
    void setOptions(const PuzzleViewOptions& options) override;
    void showScanword(const ShownPuzzle& puzzle) override;
    void changeStateCell(int x, int y, STATE_CELL state) override;
    void setTextCell(int x, int y, const QString& text, const std::optional<KeywordParams>&) override;
    void updateZoomBorders() override;
    void showMessageAccentShop() override;
    void showMessagePercentComplete(int percent) override;
    void showJoke(const QString& text) override;
    void setCountHints(int count) override;
    void showTutorialUI() override;
    bool isShowRevardVideoHint() const override { return true; }
    // The presenter may ask before create has made the menu bar; the answer is then no.
    bool isBlinkMenuBar() const override { return menuBar_ && menuBar_->getBlinker(); }
    void setProgressComplete(int done, int total) override;
    TypeView getTypeView() const override { return TypeView::grid; }
    void highlightAnswerBorder(int x1, int y1, int x2, int y2) override;
    // The grid glides to the active cell; the question's position is not used.
    void moveToQuestion(QPoint question, QPoint activeCell) override;
    void showMessageHintsEnded(const QString& title, const QString& message) override;
    void showHowToBuy() override;

private:
    void create(const ScanwordSceneParams& params) override;
    void show(ui::Phase phase) override;
    void hide(ui::Phase phase) override;

    void addBannerStrip();
    void addProgressBar();
    void addBackButton();
    void addMenuBar();
    void addHintButton();
    void addTable();
    void applyOptions();

    // `under` is null for a touch on the blank screen.
    bool onTouchOverGrid(const ui::TouchEvent& touch, const cells::Cell* under);
    void onTapCell(const cells::CellTouch& event);
    // Called by the zoom for the touches that it handles.
    void onTouchGrid(const ui::TouchEvent& event);

    ScanwordPresenter& presenter_;
    Collaborators with_;
    // Read once in create. The strip, the progress bar, the popups and the zoom's borders all
    // start from it, so they must see the same value.
    double bannerHeight_ = 0;
    // Null until create, like the widgets below.
    std::unique_ptr<PopupsScanword> popups_;

    // These point to children of the view, which are added in create; the scene does not delete
    // them.
    ui::ProgressView* progressBar_ = nullptr;
    ui::Group* percents_ = nullptr;
    PictureButton* backButton_ = nullptr;
    MenuBar* menuBar_ = nullptr;
    PictureButton* shopItem_ = nullptr;
    PictureButton* vkItem_ = nullptr;
    PictureButton* friendsItem_ = nullptr;
    ui::Text* hintCount_ = nullptr;

    // Shared, so that the data stays alive while grid_ and activeLetter_ refer to its cells.
    std::shared_ptr<const GridData> gridData_;
    // Null until showScanword, so each use has to be preceded by a check.
    Ref<ViewGrid> grid_;
    Zoom zoom_;
    RepeatedTaps taps_;
    // Points into gridData_ and is compared by address. Null when no letter is active; an active
    // clue is not recorded here.
    const Cell* activeLetter_ = nullptr;
    bool isHintMode_ = false;
    // Kept so that options set before the puzzle arrives still reach its grid.
    PuzzleViewOptions options_;
};

} // namespace kormela::puzzle
