/*
 * Shows the clues of a puzzle as a scrolling list with one tab for unsolved and one for solved
 * ones, and lets the answers be typed there. Touches and keys go to the presenter, which answers
 * through the methods that change cells, keyboard, popups and counts. Rows are built by fillList()
 * for the pressed tab, and index_ maps grid coordinates to the clue or the boxes shown there.
 * Calls for a cell that is not in the present tab find an empty entry and change nothing.
 */
#include "screens/puzzle/list/SceneQuestionsList.h"

#include "base/Constants.h"
#include "engine/Display.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TabBar.h"
#include "kit/ActionBar.h"
#include "model/puzzle/GridData.h"
#include "model/puzzle/Letter.h"
#include "model/puzzle/Question.h"
#include "platform/DpiLib.h"
#include "screens/puzzle/ScanwordPresenter.h"

#include <algorithm>

namespace kormela::puzzle {
namespace {

constexpr double BAR_HEIGHT = ActionBar::getDefaultHeight();
constexpr double TAB_HEIGHT = BAR_HEIGHT / 2;
constexpr double TAB_FONT_SIZE = 12;
constexpr Color TAB_COLOR = Color::bytes(22, 127, 172);
constexpr int UNSOLVED_TAB = 1;
constexpr double POPUP_GAP = 15;
constexpr double DRAG_THRESHOLD_POINTS = 24;
constexpr Milliseconds SCROLL_TIME = 250ms;

QString countText(int count)
{
    return u"(%1)"_qs.arg(count);
}

} // namespace

// The counts, the list and the popups are placed by the tab bar, so it is made before them. The
// presenter comes last because it is given this scene, whose methods use these parts without
// checking for null.
void SceneQuestionsList::create(const ScanwordSceneParams& params)
{
    view().addBackdrop(WHITE);
    addTabBar();
    addCounts();
    addList();
    addActionBar();
    popups_ = std::make_unique<PopupsScanword>(device_, navigator(), view(), tabBar_->bounds().bottom() + POPUP_GAP);
    presenter_.create(*this, lifetime(), params);
}

void SceneQuestionsList::show(ui::Phase phase)
{
    presenter_.show(phase);
    // The press fills the list, as fillList() is called from nowhere but the tabs. The rows are
    // thus built anew each time the scene is about to appear. The grid's scene is removed once
    // this one has appeared.
    if (phase == ui::Phase::Will)
        tabBar_->press(UNSOLVED_TAB);
    else
        navigator().removeScene(routes::SceneGrid);
}

void SceneQuestionsList::hide(ui::Phase phase)
{
    if (phase == ui::Phase::Will) {
        // The keyboard hangs on the stage's root and would not leave with the scene's view. It
        // fades out as the scene starts to go, and is destroyed when the scene has gone.
        hideKeyboard();
    } else {
        popups_->removeAllPopup();
        // Left in place, it would be brought up over the grid by a picture that closes there.
        destroyKeyboard();
    }
    presenter_.hide(phase);
}

void SceneQuestionsList::addTabBar()
{
    constexpr double FRAME_WIDTH = 2;
    const auto tab = [this](const QString& label, bool isSolved) {
        return ui::TabBar::Tab{.size = {screen().actualWidth / 2 - FRAME_WIDTH, TAB_HEIGHT},
                               .defaultFile = u"Images/tabBarIconDef.png"_qs,
                               .overFile = u"Images/tabBarIconOver.png"_qs,
                               .label = label,
                               .font = FONT_BOLD,
                               .fontSize = TAB_FONT_SIZE,
                               .labelColor = TAB_COLOR,
                               .labelYOffset = -BAR_HEIGHT / 8,
                               .onPress = [this, isSolved] { fillList(isSolved); }};
    };
    tabBar_ = &view().addWidget<ui::TabBar>({screen().originX, screen().safeRect().top() + BAR_HEIGHT, ui::TOP_LEFT},
                                            {.size = {screen().actualWidth, TAB_HEIGHT},
                                             .backgroundFile = u"Images/tabBarBack.png"_qs,
                                             .frame = {.leftFile = u"Images/tabBarSelL.png"_qs,
                                                       .middleFile = u"Images/tabBarSelM.png"_qs,
                                                       .rightFile = u"Images/tabBarSelR.png"_qs,
                                                       .capSize = {FRAME_WIDTH, TAB_HEIGHT}},
                                             .tabs = {tab(u"НЕРЕШЁННЫЕ"_qs, false), tab(u"РЕШЁННЫЕ"_qs, true)}});
}

void SceneQuestionsList::addCounts()
{
    const QRectF bar = tabBar_->bounds();
    const auto addCount = [&](double offset) {
        return &view().addText({bar.center() + QPointF(offset, -0.1 * bar.height()), ui::LEFT}, countText(0),
                               {.font = FONT_BOLD, .size = TAB_FONT_SIZE, .color = TAB_COLOR});
    };
    // A quarter of the width from the centre is the middle of a tab. On a bar 320 wide the counts
    // start at -80 + 49 = -31 and 80 + 40 = 120 from the centre, and grow to the right.
    unsolvedCount_ = addCount(-bar.width() / 4 + 49);
    solvedCount_ = addCount(bar.width() / 4 + 40);
}

void SceneQuestionsList::addList()
{
    const QSizeF size(screen().actualWidth, screen().safeRect().height() - BAR_HEIGHT - TAB_HEIGHT);
    list_ = &view().addWidget<ui::ScrollView>({tabBar_->bounds().bottomLeft(), ui::TOP_LEFT},
                                              {.size = size, .hasScrollBar = false});
}

void SceneQuestionsList::addActionBar()
{
    view().add<ActionBar>().addBackAndTitle({.text = u"СПИСОК ВОПРОСОВ"_qs, .font = FONT_REGULAR},
                                            [this] { presenter_.onTouchBack(); });
}

// Empties the list and the index together, since the index owns the boxes whose views are in the
// list. Without a grid both stay empty.
void SceneQuestionsList::fillList(bool isSolved)
{
    list_->content().clear();
    list_->scrollTo(0);
    index_.clear();
    rowsHeight_ = 0;
    if (!puzzle_.grid)
        return;

    for (const Question* question : puzzle_.grid->getQuestionsList()) {
        if (question->isLock() != isSolved)
            continue;
        // This reference is used again after letters have been inserted below, so index_ has to be
        // a container whose insertions leave references to its entries valid.
        Position& clue = index_[{question->getX(), question->getY()}];
        clue.question = question;
        for (auto& box : QuestionListItem::addItem(*list_, {rowsHeight_, puzzle_.systemDirectory}, *question,
                                                   std::bind_front(&SceneQuestionsList::onTouchBox, this))) {
            clue.y = box->getOriginalY();
            // A letter where two listed words cross comes up once in each row, and both boxes
            // gather under its coordinates. That is how one change of state or text reaches both.
            Position& letter = index_[{box->getData().getX(), box->getData().getY()}];
            letter.boxes.push_back(std::move(box));
        }
        rowsHeight_ += QuestionListItem::HEIGHT;
    }
    // The extra height lets the last rows be scrolled clear of the keyboard.
    list_->setScrollHeight(rowsHeight_ + keyboardHeight());
}

const SceneQuestionsList::Position& SceneQuestionsList::at(int x, int y) const
{
    // Answers a shared empty entry instead of inserting one, so a lookup does not make the index
    // grow.
    static const Position nothing;
    const auto found = index_.find({x, y});
    return found == index_.end() ? nothing : found->second;
}

/// Brings the clue's row to the middle of what the keyboard leaves of the list.
void SceneQuestionsList::scrollToQuestion(const Position& position)
{
    // A letter's entry without a clue does not scroll, nor does a list whose rows fit without
    // scrolling.
    if (!position.question || rowsHeight_ <= list_->height())
        return;
    // Scrolling down is negative. With a list 400 high, a keyboard of 152 and a row at 624 the
    // target is 248 / 2 - 624 = -500.
    const double target = (list_->height() - keyboardHeight()) / 2 - position.y;
    list_->scrollTo(list_->bounded(target), SCROLL_TIME);
}

void SceneQuestionsList::onTouchBox(const LetterQuestionsList& box, const ui::TouchEvent& event)
{
    if (event.phase == ui::TouchPhase::Began) {
        // Later events of other touches are ignored. The focus keeps this touch with the box when
        // the finger leaves it.
        touchId_ = event.id;
        stage().touches().setFocus(box.getView(), event.id);
    } else if (event.id != touchId_) {
        return;
    } else if (event.isEnded()) {
        // The clue is tapped first, so that the word of this row is chosen and not the one
        // crossing it. Whether the box is active is asked afterwards, since this tap may have
        // changed it.
        presenter_.onTapCell(box.getQuestionData().getX(), box.getQuestionData().getY());
        // A tap on the active letter would turn to the crossing word.
        if (!box.isActive())
            presenter_.onTapCell(box.getData().getX(), box.getData().getY());
    } else if (!event.isOver() && event.hasMovedBeyond(DpiLib::dpi(device_, DRAG_THRESHOLD_POINTS))) {
        // From here the drag belongs to the list, so scrolling can also begin on a box.
        list_->takeFocus(event);
    }
}

void SceneQuestionsList::changeStateCell(int x, int y, STATE_CELL state)
{
    const Position& position = at(x, y);
    if (state == STATE_CELL::SELECT)
        scrollToQuestion(position);
    // A selected box looks like a clear one, so it does not matter in which of a letter's rows it lies.
    for (const auto& box : position.boxes)
        box->setState(state);
}

void SceneQuestionsList::setTextCell(int x, int y, const QString& text, const std::optional<KeywordParams>&)
{
    for (const auto& box : at(x, y).boxes)
        box->setText(text, {.isAnimateInput = options_.isAnimateInputLetters});
}

void SceneQuestionsList::moveToQuestion(QPoint question, QPoint)
{
    scrollToQuestion(at(question.x(), question.y()));
}

// Replaces any earlier keyboard and leaves the new one hidden, with an empty question bar. It
// starts at three quarters of the content height: with 480 that is 360, which leaves 120 for the
// keys less the bottom inset.
void SceneQuestionsList::createKeyboard()
{
    destroyKeyboard();
    keyboard_ = stage().root().add<OnScreenKeyboard>(
        KeyboardOptions{.BGCOLOR = KeyColor{0.95, 0.95, 0.94},
                        .FGCOLOR = KeyColor{0, 0, 0},
                        .START_Y = CONTENT_HEIGHT * 0.75,
                        .IGNORE_ORIENTATION_CHANGES = true},
        KeyboardExtras{.TYPE = options_.keyboardType,
                       .WIDEKEYBOARD = options_.wideKetboard,
                       .AUTOAIM_FUNCTION = [this](QuestionStep step) { presenter_.onEventChangeQuestionButtons(step); },
                       .QBAR_HEIGHT = options_.qBarHeight,
                       .QBAR_FONTSIZE = options_.qBarFontsise});
    // The keyboard is outside the scene's view and still fades after destroy(), so its listener is
    // tied to the scene's lifetime.
    keyboard_->setListener(guarded(lifetime(), Keyboard::Listener([this](const Key& key) { onKey(key); })));
    keyboard_->drawKeyBoard();
    panels_.keyboard = keyboard_->panel();
}

void SceneQuestionsList::destroyKeyboard()
{
    if (!keyboard_)
        return;
    // keyboard_ is emptied before the fade starts, so calls made meanwhile find no keyboard, and a
    // second destroyKeyboard() does nothing. The panel is part of the keyboard, so the reference
    // to it is dropped as well.
    std::exchange(keyboard_, {})->destroy();
    panels_.keyboard = {};
}

void SceneQuestionsList::onKey(const Key& key)
{
    switch (key.kind()) {
    case KeyKind::Letter:
        return presenter_.onEventKeyboard(LetterInput{key.character()});
    case KeyKind::Delete:
        return presenter_.onEventKeyboard(BackspaceInput{});
    case KeyKind::Hint:
        return presenter_.onEventKeyboard(HintInput{});
    // The keyboard has already hidden itself before it tells of this key.
    case KeyKind::Hide:
        return;
    }
}

void SceneQuestionsList::hideKeyboard()
{
    if (keyboard_)
        keyboard_->hide();
}

void SceneQuestionsList::showKeyboard()
{
    if (keyboard_)
        keyboard_->show();
}

// The text goes to the present keyboard and is not kept, so one made later needs it set again.
void SceneQuestionsList::showBigQuestionText(const QString& text)
{
    if (keyboard_)
        keyboard_->setMessage(text);
}

void SceneQuestionsList::showJoke(const QString& text)
{
    popups_->showJokePopup(text, std::bind_front(&ScanwordPresenter::onTapJoke, &presenter_));
}

// With 7 of 40 done the tabs show (33) and (7). The rows are not rebuilt here: a clue just solved
// stays in its tab until the list is next filled.
void SceneQuestionsList::setProgressComplete(int done, int total)
{
    unsolvedCount_->setText(countText(total - done));
    solvedCount_->setText(countText(done));
}

void SceneQuestionsList::showMessageHintsEnded(const QString& title, const QString& message)
{
    popups_->showMessageHintsEnded(title, message);
}

} // namespace kormela::puzzle
