/*
 * Puts a puzzle on the screen and turns touches on it into calls to the presenter. create builds
 * the bars from the top down and then starts the presenter, which hands over the puzzle through
 * showScanword. From then on a touch passes through onTouchOverGrid, where RepeatedTaps picks its
 * cell: a tap goes on to onTapCell and the presenter, and other touches are left to the zoom. The
 * presenter answers through the view's operations, which leave the grid alone while there is none.
 */
#include "screens/puzzle/grid/SceneGrid.h"

#include "base/Constants.h"
#include "engine/Display.h"
#include "engine/widgets/ProgressView.h"
#include "kit/tutorial/TutorialManager.h"
#include "kit/zoom/ZoomGridBordersController.h"
#include "model/puzzle/Question.h"
#include "platform/BannerHeight.h"
#include "platform/Clock.h"
#include "platform/DpiLib.h"
#include "screens/puzzle/ScanwordPresenter.h"
#include "screens/puzzle/grid/PictureButton.h"

namespace kormela::puzzle {
namespace {

constexpr double MARGIN = 8;
constexpr double BAR_HEIGHT = 10;
// Also sets the room that updateZoomBorders keeps free at the bottom, so a larger button moves the
// grid's limit too.
constexpr double BUTTON_SIDE = 64;
/// Of the back button and the menu's picture, which hang from the progress bar.
constexpr QSizeF TAB_SIZE{BUTTON_SIDE, BUTTON_SIDE / 1.25};
constexpr double POPUP_GAP = 15;
// Converted for the device in the constructor before the zoom gets it.
constexpr double MOVE_THRESHOLD_POINTS = 11;

} // namespace

SceneGrid::SceneGrid(const Collaborators& collaborators)
    : presenter_(collaborators.presenter), with_(collaborators),
      zoom_(DpiLib::dpi(collaborators.device, MOVE_THRESHOLD_POINTS))
{}

// The order matters: the progress bar hangs from the banner's height, the back button from the
// bar, the menu takes its height from the back button, and the popups start below the menu.
void SceneGrid::create(const ScanwordSceneParams& params)
{
    bannerHeight_ = getBannerHeight(with_.device, with_.preferences);
    addBannerStrip();
    addProgressBar();
    addBackButton();
    addMenuBar();
    addHintButton();
    popups_ = std::make_unique<PopupsScanword>(with_.device, navigator(), view(),
                                               screen().safeRect().top() + bannerHeight_ + menuBar_->getButtonHeight() +
                                                   POPUP_GAP);
    // Comes last, because the presenter may call the view's operations at once, and these use the
    // widgets made above.
    presenter_.create(*this, lifetime(), params);
}

void SceneGrid::show(ui::Phase phase)
{
    presenter_.show(phase);
}

void SceneGrid::hide(ui::Phase phase)
{
    // The popups stay while the scene is still leaving and go when it has left.
    if (phase == ui::Phase::Did)
        popups_->removeAllPopup();
    presenter_.hide(phase);
}

void SceneGrid::addBannerStrip()
{
    // With a top inset of 20 and a banner of 50 the strip is 70 high. It blocks touches, so that
    // the grid, which can be moved under it, gets none there.
    const QSizeF size(screen().actualWidth, screen().insets.top() + bannerHeight_);
    view().addRect({screen().origin(), ui::TOP_LEFT}, size).blockTouches();
}

void SceneGrid::addProgressBar()
{
    const ui::ImageSheet sheet(u"Images/progress_line.png"_qs, {60, 640}, {10, 640}, 6);
    progressBar_ = &view().addWidget<ui::ProgressView>(
        {screen().originX, screen().safeRect().top() + bannerHeight_, ui::TOP_LEFT},
        {.size = {screen().actualWidth, BAR_HEIGHT}, .isAnimated = true, .sheet = sheet});
    // The labels have a group of their own, so that setProgressLinePercents can clear them without
    // touching the bar.
    percents_ = &view().addGroup();
}

void SceneGrid::addBackButton()
{
    // Overlaps the bar by half a unit, so that no gap shows between the two.
    backButton_ = &view().addWidget<PictureButton>(
        {screen().originX + MARGIN, progressBar_->bounds().bottom() - 0.5, ui::TOP_LEFT},
        {u"Images/toback.png"_qs, TAB_SIZE, [this] { presenter_.onTouchBack(); }});
}

void SceneGrid::addMenuBar()
{
    // Has no listener yet, since the menu bar takes the picture over.
    auto& picture = view().addWidget<PictureButton>({screen().rect().right() - MARGIN, backButton_->y(), ui::TOP_RIGHT},
                                                    {u"Images/menuBar_back.png"_qs, TAB_SIZE});
    menuBar_ = &view().add<MenuBar>(picture, WHITE, with_.menuBars, with_.panels);
    shopItem_ = &menuBar_->addButton(u"shop"_qs, u"Images/cart-default.png"_qs, [this] { presenter_.onTouchCart(); });
    vkItem_ = &menuBar_->addButton(u"vk"_qs, u"Images/askvk-default.png"_qs, [this] { presenter_.onTouchAskVK(); });
    friendsItem_ = &menuBar_->addButton(u"askfriends"_qs, u"Images/share-default.png"_qs,
                                        [this] { presenter_.onTouchAskFriends(); });
    // Each addButton collapses the menu, so this has to follow the last of them. The menu thus
    // starts open, without a slide, and onTouchGrid folds it at the first touch.
    menuBar_->showMenu(0ms);
}

void SceneGrid::addHintButton()
{
    constexpr QSizeF SIZE{BUTTON_SIDE, BUTTON_SIDE};
    // Half a side and the margin, 32 + 8 = 40, in from the right and bottom edges.
    const QPointF center = screen().rect().bottomRight() - QPointF(1, 1) * (BUTTON_SIDE / 2 + MARGIN);
    auto& button = view().addWidget<PictureButton>(center, {u"Images/hint-default.png"_qs, SIZE});
    ui::Image& active = view().addImage(center, u"Images/hint-active.png"_qs, SIZE);
    active.setAlpha(0);
    // The mode outlasts a tap on the grid: it holds until this button is pressed again. The second
    // picture lies over the first and is shown by its alpha alone.
    button.setListener([this, &active] {
        isHintMode_ = !isHintMode_;
        active.setAlpha(isHintMode_ ? 1 : 0);
    });
    hintCount_ = &view().addText({center.x(), center.y() - 0.11 * BUTTON_SIDE}, {},
                                 {.font = FONT_BOLD, .size = 0.2 * BUTTON_SIDE});
}

/// The blank screen around the grid: a finger of a pinch that comes down there counts too.
void SceneGrid::addTable()
{
    ui::Rect& table = view().addBackdrop(TRANSPARENT);
    // Has to come after the grid was sent to the back, or the table would lie over the cells and
    // take their touches.
    table.toBack();
    table.addTouchListener([this](const ui::TouchEvent& event) {
        // A tap here can still belong to a cell, when it repeats one that the grid has just glided
        // away from. It has then been sent to the zoom already and must not go there twice.
        if (!onTouchOverGrid(event, nullptr))
            zoom_.sendEventTouch(event);
        return true;
    });
    table.setWheelListener([this](const ui::WheelEvent& event) { zoom_.sendEventWheel(event); });
}

void SceneGrid::showScanword(const ShownPuzzle& puzzle)
{
    // Kept here because the cell views go on reading this data after the call.
    gridData_ = puzzle.grid;
    const auto onCell = [this](const cells::CellTouch& event) {
        onTouchOverGrid(event.touch, &event.target);
        return false;
    };
    grid_ = view().add<ViewGrid>(*gridData_, onCell,
                                 ViewGrid::Options{.typeScanword = puzzle.kind,
                                                   .isDrawArrows = false,
                                                   .systemDirectory = puzzle.systemDirectory});
    // Options that came before the puzzle were merely stored, so they are handed to the new grid
    // now.
    applyOptions();
    // The bars and buttons were added in create and have to stay above the grid.
    grid_->toBack();
    ZoomGridBordersController::activateZoom(zoom_, *grid_,
                                            [this](const ui::TouchEvent& event, bool) { onTouchGrid(event); },
                                            {CONTENT_WIDTH, CONTENT_HEIGHT});
    addTable();
}

/// Every touch on a cell, or on the blank screen around them, comes here before the zoom sees it. Answers whether it
/// was a tap, which has then gone to the zoom too.
bool SceneGrid::onTouchOverGrid(const ui::TouchEvent& touch, const cells::Cell* under)
{
    if (!grid_)
        return false;
    const auto place = [](const Cell& cell) { return QPoint(cell.getX(), cell.getY()); };
    const Milliseconds now = stage().clock().uptime();
    // The side as drawn, so that the reach of a repeated tap grows with the zoom, and a change of
    // scale between two taps ends the repeat.
    const double side = SCANWORD_CELL_SIZE * grid_->xScale();
    // Asked about each touch before the test for a tap, since a repeat is recognised when the
    // touch begins. Say cell (3, 4) was tapped at 1000 ms and a finger comes down at 1200 ms
    // within a quarter of a side: the touch goes to (3, 4), even if (4, 4) or nothing is under it
    // by now.
    const std::optional<QPoint> target =
        taps_.target(touch, under ? std::optional(place(under->getDataCell())) : std::nullopt, side, now);
    if (!target)
        return false;
    cells::Cell* cell = grid_->getCell(target->x(), target->y());
    if (!cell || !zoom_.isTap(touch))
        return false;
    // Stores the cell that the tap went to, not the one under the finger, so that a third quick
    // tap stays on it as well.
    taps_.tapped(touch, *target, side, now);
    // Made anew for the target, as the finger may be over another cell or none.
    onTapCell(cell->touchOf(touch));
    return true;
}

// Selects the cell first, then sends input if it is a letter or the hint mode is on. A clue
// outside the hint mode is just selected.
void SceneGrid::onTapCell(const cells::CellTouch& event)
{
    const Cell& cell = event.target.getDataCell();
    const auto select = [&] {
        // The letter that is active already is not reported again. This also makes the second call
        // below do nothing when the input has left the cursor where it was.
        if (&cell != activeLetter_)
            presenter_.onTapCell(cell.getX(), cell.getY());
    };
    const Question* clue = cell.asQuestion();

    select();
    if (isHintMode_ || !clue) {
        presenter_.onEventKeyboard(isHintMode_ ? InputEvent(HintInput{})
                                               : LetterInput{event.letter.value_or(QString())});
        // The input has moved the cursor on. But a picture would open again, over whatever the hint has opened.
        if (!clue || !clue->isImage())
            select();
    }
    // The presenter has run since the grid was last checked, so it is checked again before use.
    if (!grid_)
        return;
    // Goes before the glide: moveGrid cancels the grid's running transitions and works from the
    // anchor that the zoom has left.
    zoom_.sendEventTouch(event.touch);
    grid_->moveGrid(cell.getX(), cell.getY(), zoom_);
}

void SceneGrid::onTouchGrid(const ui::TouchEvent& event)
{
    zoom_.setEnableZoom(true);
    zoom_.setZoomMode(true);
    // A pinch changes the scale between these two moments, and the borders depend on the scale, so
    // they are worked out at both.
    if (event.phase == ui::TouchPhase::Began || event.isEnded()) {
        updateZoomBorders();
        menuBar_->hideMenu();
    }
}

void SceneGrid::updateZoomBorders()
{
    if (!grid_)
        return;
    // With an inset of 20, a banner of 50 and 51.2 for the taller tab, this is 20 + 50 + 10 + 51.2
    // = 131.2.
    const double top = screen().insets.top() + bannerHeight_ + BAR_HEIGHT +
                       std::max(backButton_->height(), menuBar_->getButtonHeight());
    const QMarginsF bars(0, top, 0, BUTTON_SIDE + MARGIN);
    // The overhang is in the grid's own units and is scaled to the screen before it is added to
    // all four margins. An enlarged clue at the edge can then be moved clear of the bars.
    ZoomGridBordersController::setZoomBorder(zoom_, bars + grid_->overhang() * grid_->xScale());
}

void SceneGrid::setOptions(const PuzzleViewOptions& options)
{
    options_ = options;
    applyOptions();
}

void SceneGrid::applyOptions()
{
    if (!grid_)
        return;
    grid_->setAnimateInput(options_.isAnimateInputLetters);
    grid_->setEnlargeQuestion(options_.isEnlargeQuestion);
    grid_->setEnlargeImage(options_.isEnlargeImage);
}

// Besides drawing the state, keeps activeLetter_ in step with it. When the cursor goes from A to
// B, the pointer ends at B in either order of the two calls: a change to A clears it only while it
// still points to A.
void SceneGrid::changeStateCell(int x, int y, STATE_CELL state)
{
    const cells::Cell* view = grid_ ? grid_->getCell(x, y) : nullptr;
    if (!view)
        return;
    const Cell& cell = view->getDataCell();
    if (cell.asLetter() && (state == STATE_CELL::ACTIVE || state == STATE_CELL::LOCK_AND_ACTIVE))
        activeLetter_ = &cell;
    else if (&cell == activeLetter_)
        activeLetter_ = nullptr; // There may be no next one, and a tap here must then select it again.
    grid_->changeStateCell(x, y, state);
}

void SceneGrid::setTextCell(int x, int y, const QString& text, const std::optional<KeywordParams>&)
{
    if (!grid_)
        return;
    grid_->setTextCell(x, y, text);
    // With this option on, the grid follows the letters as they are filled in.
    if (options_.isMoveGrid)
        grid_->moveGrid(x, y, zoom_);
}

void SceneGrid::highlightAnswerBorder(int x1, int y1, int x2, int y2)
{
    if (grid_)
        grid_->highlightAnswerBorder(x1, y1, x2, y2);
}

void SceneGrid::moveToQuestion(QPoint, QPoint activeCell)
{
    if (grid_)
        grid_->moveGrid(activeCell.x(), activeCell.y(), zoom_);
}

void SceneGrid::setProgressLinePercents(const std::vector<int>& percents)
{
    const QRectF bar = progressBar_->bounds();
    percents_->clear();
    // On a bar 400 wide that starts at 0, 25 percent puts the label's left edge at 400 * 25 / 100
    // + 8 = 108.
    for (const int percent : percents)
        percents_->addText({bar.left() + bar.width() * percent / 100 + MARGIN, bar.center().y(), ui::LEFT},
                           QString::number(percent) + u'%', {.font = FONT_BOLD, .size = 8, .color = BLACK});
}

void SceneGrid::setProgressComplete(int done, int total)
{
    // The cast keeps the fraction: 3 of 12 gives 0.25, where whole numbers would give 0. An empty
    // puzzle counts as no progress instead of a division by zero.
    progressBar_->setProgress(total > 0 ? static_cast<double>(done) / total : 0);
}

void SceneGrid::setCountHints(int count)
{
    hintCount_->setText(QString::number(count));
}

// Points at the widgets themselves, so create must have made them.
void SceneGrid::showTutorialUI()
{
    using AdapterTutorialCoordinates::create;
    TutorialManager::create(
        view(),
        {{create(*backButton_), u"Это кнопка \"Назад\" с её помощью вы можете вернуться в главное меню."_qs},
         {create(menuBar_->getMenuBar()),
          u"Кол-во подсказок, которыми вы можете открывать буквы в загаданных словах. "
          "Нажмите сюда, для того чтобы открыть меню."_qs,
          u"Используйте кнопку на клавиатуре."_qs},
         {create(*shopItem_), u"Магазин. Здесь вы можете купить несколько подсказок."_qs},
         {create(*vkItem_), u"Спросите подсказку у составителей сканвордов в нашей группе в vk."_qs},
         {create(*friendsItem_), u"Спросите подсказку у друзей в социальных сетях."_qs}},
        [this](TutorialEvent event) {
            if (event == TutorialEvent::Close)
                presenter_.onTutorialEnded();
        });
}

void SceneGrid::showMessageAccentShop()
{
    popups_->showMessageAccentShop();
}

void SceneGrid::showMessagePercentComplete(int percent)
{
    popups_->showMessagePercentComplete(percent);
}

void SceneGrid::showJoke(const QString& text)
{
    // The callback holds the presenter's address, so the presenter has to outlive the popup.
    popups_->showJokePopup(text, std::bind_front(&ScanwordPresenter::onTapJoke, &presenter_));
}

void SceneGrid::showMessageHintsEnded(const QString& title, const QString& message)
{
    popups_->showMessageHintsEnded(title, message);
}

void SceneGrid::showHowToBuy()
{
    popups_->showHowToBuy();
}

} // namespace kormela::puzzle
