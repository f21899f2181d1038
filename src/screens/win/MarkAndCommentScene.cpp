/*
 * Lays out the congratulation sheet and passes taps to the presenter, which answers through the
 * setters. create binds the presenter, then fills page_ at offsets from the top of SHEET; the
 * times and the phrase stay empty until the presenter's onShow writes them. A tapped star is not
 * filled here directly: the tap goes to the presenter and comes back as setMark, so the row shows
 * the mark that was accepted. The page sits in a scroll view so that the comment box can be moved
 * up when typing begins.
 */
#include "screens/win/MarkAndCommentScene.h"

#include "engine/Display.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextBox.h"
#include "kit/Func.h"
#include "screens/win/WinWindow.h"
#include "services/ads/AdManager.h"

namespace kormela::win {
namespace {

// Covers the middle four fifths of the content height: a height of 500 gives a sheet from 50 to
// 450.
constexpr QRectF SHEET{WINDOW.left(), 0.1 * CONTENT_HEIGHT, WINDOW.width(), 0.8 * CONTENT_HEIGHT};
constexpr double PHRASE_HEIGHT = 44;
constexpr double CAPTION_WIDTH = 225;
constexpr int STAR_COUNT = 5;
const QString FILLED_STAR = u"Images/star_mark-default.png"_qs;
const QString EMPTY_STAR = u"Images/star_mark-over.png"_qs;

} // namespace

void MarkAndCommentScene::create(const WinStepParams& params)
{
    presenter_.create({*this, *this}, params);

    // The page comes first because the other parts are added to it. The buttons come last because
    // they are placed under the comment box and raise it to the front.
    addPage();
    addCongratulation();
    addTimes();
    addStars();
    addCommentBox();
    addButtonsAndPersons();
}

void MarkAndCommentScene::show(ui::Phase phase)
{
    if (phase == ui::Phase::Will)
        adManager_.hide(AdType::Banner);
    presenter_.onShow(phase);
}

void MarkAndCommentScene::addPage()
{
    view().addBackdrop(SCANWORD_SHADING_COLOR);
    scrollView_ = &view().addWidget<ui::ScrollView>(
        ScreenGeometry::center, {.size = screen().actualSize(), .backgroundColor = TRANSPARENT, .hasScrollBar = false});
    // Left to itself the height would follow the turning rays.
    scrollView_->setScrollHeight(screen().actualHeight);
    // Moves the page by minus the screen's origin, so that the same coordinates as in view() can
    // be used inside the scroll content. With an origin at y = -40, a point at y = 100 lies at 140
    // in the content.
    page_ = &scrollView_->content().addGroup(-screen().origin());
    page_->addImage(SHEET.center(), WINDOW_PICTURE, SHEET.size());
}

void MarkAndCommentScene::addCongratulation()
{
    const QPointF plate(MIDDLE_X, SHEET.top() + 28);
    page_->addImage(plate, u"Images/Win/win_title.png"_qs, QSizeF(INNER_WIDTH, 0.07 * SHEET.height()));
    page_->addText(plate, u"ПОЗДРАВЛЯЕМ"_qs, {.font = FONT_BOLD, .size = 16});
    phrase_ = &page_->addText({MIDDLE_X, SHEET.top() + 69}, {},
                              {.font = FONT_REGULAR, .size = 14, .width = INNER_WIDTH, .align = ui::Align::Center});
}

void MarkAndCommentScene::addTimes()
{
    static constexpr Color ORANGE = Color::bytes(248, 150, 29);
    constexpr double LEFT = SHEET.left() + 15;
    constexpr double MIDDLE_ROW_Y = SHEET.top() + 124;
    constexpr double ROW_HEIGHT = 18;
    constexpr double LABEL_WIDTH = 132;
    constexpr double PADDING = 6;
    // Only the red labels stand on the card: the orange values need the dark ground beside it.
    addCard(*page_, {LEFT - PADDING, MIDDLE_ROW_Y, ui::LEFT}, {LABEL_WIDTH + 2 * PADDING, 3 * ROW_HEIGHT + PADDING});
    // Adds a label and returns the empty text for its value, which a setter fills later. The value
    // starts at LEFT + 144, which is 6 beyond the card's right edge at LEFT + 138.
    const auto addRow = [this](double y, const QString& label) {
        page_->addText({LEFT, y, ui::LEFT}, label, {.font = FONT_BOLD, .size = 10, .color = SCANWORD_WIN_TEXT_COLOR});
        return &page_->addText({LEFT + LABEL_WIDTH + 2 * PADDING, y, ui::LEFT}, {},
                               {.font = FONT_REGULAR, .size = 12, .color = ORANGE});
    };
    beganTime_ = addRow(MIDDLE_ROW_Y - ROW_HEIGHT, u"Начало разгадывания:"_qs);
    totalTime_ = addRow(MIDDLE_ROW_Y, u"Чистое время разгадывания: "_qs);
    bestTime_ = addRow(MIDDLE_ROW_Y + ROW_HEIGHT, u"Ваше лучшее время: "_qs);
}

void MarkAndCommentScene::addStars()
{
    constexpr double SIDE = 26;
    constexpr double GAP = 10;
    addCard(*page_, {MIDDLE_X, SHEET.top() + 195}, {CAPTION_WIDTH, 58});
    page_->addText(
        {MIDDLE_X, SHEET.top() + 178}, u"Ваша оценка сканворда: "_qs,
        {.font = FONT_REGULAR, .size = 12, .color = BLACK, .width = CAPTION_WIDTH, .align = ui::Align::Center});
    for (int star = 1; star <= STAR_COUNT; ++star) {
        // Centres the row on MIDDLE_X: five stars at steps of 36 get offsets of -72, -36, 0, 36
        // and 72. Dividing by 2.0 keeps the half step that an even count would need.
        const double x = MIDDLE_X + (star - (STAR_COUNT + 1) / 2.0) * (SIDE + GAP);
        stars_.push_back(&page_->addWidget<ui::Button>(
            {x, SHEET.top() + 204},
            {.id = u"star:%1"_qs.arg(star), .size = {SIDE, SIDE}, .defaultFile = EMPTY_STAR, .onRelease = [this, star] {
                 presenter_.onTapButtonMark(star);
             }}));
    }
}

void MarkAndCommentScene::addCommentBox()
{
    page_->addText({MIDDLE_X, SHEET.top() + 240}, u"Ваш комментарий:"_qs,
                   {.font = FONT_REGULAR, .size = 11, .width = CAPTION_WIDTH, .align = ui::Align::Center});
    const auto onInput = [this](const ui::InputEvent& event) {
        if (event.phase == ui::InputEvent::Phase::Began)
            presenter_.onTapInputField();
    };
    commentBox_ = &page_->addWidget<ui::TextBox>(
        {MIDDLE_X, SHEET.top() + 275},
        {.size = {INNER_WIDTH, 50}, .isMultiline = true, .font = FONT_REGULAR, .fontSize = 14, .listener = onInput});
}

void MarkAndCommentScene::addButtonsAndPersons()
{
    constexpr double MARGIN = 6;
    ui::Group& buttons = page_->addGroup();
    addSkipAndNext(
        buttons, commentBox_->bounds().bottom() + 15, [this] { presenter_.onTapBack(); },
        [this] { presenter_.onTapButtonOk(); });

    const double top = buttons.bounds().bottom();
    // What is left under the buttons, less a margin above and below: buttons ending at 300 on a
    // sheet ending at 450 leave 138.
    const double room = SHEET.bottom() - top - 2 * MARGIN;
    ui::Image& persons = page_->addImage({}, PERSONS_PICTURE, figureSize(room / Rays::SCALE));
    addRays(*page_, (top + SHEET.bottom()) / 2, SOFT_GLOW, &persons);
    // The rays and the persons were added after these, so both are raised again to stay uncovered
    // and in reach.
    commentBox_->toFront();
    buttons.toFront();
}

void MarkAndCommentScene::setTopPhrase(const QString& text)
{
    phrase_->setText(text);
    // Comes after setText, since the fit depends on the new phrase.
    func::resizeText(*phrase_, {SHEET.width(), PHRASE_HEIGHT});
}

void MarkAndCommentScene::setBeganTime(const QString& text)
{
    beganTime_->setText(text);
}

void MarkAndCommentScene::setTotalTime(const QString& text)
{
    totalTime_->setText(text);
}

void MarkAndCommentScene::setBestTime(const QString& text)
{
    bestTime_->setText(text);
}

void MarkAndCommentScene::setMark(int mark)
{
    // A mark of 3 fills indices 0 to 2 and empties the others; 0 empties the whole row. All five
    // buttons must already be in stars_.
    for (int index = 0; index < STAR_COUNT; ++index)
        stars_[index]->setPictures(index < mark ? FILLED_STAR : EMPTY_STAR);
}

void MarkAndCommentScene::scrollToInputField()
{
    // The offset that brings the comment box to two fifths of the screen height. With a height of
    // 500, the page at 0 and the box at 325, it is 200 - 325 = -125: the content moves up by 125,
    // and the scroll height becomes 625.
    const double position = screen().actualHeight / 2.5 - (page_->y() + commentBox_->y());
    // The page grows by as much, so that the player can pull the window back down.
    scrollView_->setScrollHeight(screen().actualHeight - position);
    scrollView_->scrollTo(position, 300ms);
}

QString MarkAndCommentScene::getCommentBoxText() const
{
    return commentBox_->text();
}

} // namespace kormela::win
