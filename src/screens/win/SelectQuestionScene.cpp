/*
 * Draws the poll window and holds the player's pick until the presenter asks for it.
 * `createWindow` has to run first, since the other two view calls use the panel and the list it
 * makes. Pressing a row's switch leads to `choose`, which stores the entry and opens the way to
 * the next step.
 */
#include "screens/win/SelectQuestionScene.h"

#include "engine/Display.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Switch.h"
#include "kit/Func.h"
#include "screens/win/WinWindow.h"

#include <QRandomGenerator>

namespace kormela::win {
namespace {

constexpr int ROW_HEIGHT = 30;
constexpr double FIRST_ROW_Y = 20;
/// A longer list starts at a random place, so that the first answers are not the only ones ever chosen.
constexpr int ROWS_WITHOUT_SHUFFLE = 10;
constexpr double LIST_MARGIN = 10;
constexpr Color INACTIVE_COLOR = Color::grey(0.3);

} // namespace

void SelectQuestionScene::createWindow(const std::vector<TitleLine>& title)
{
    window_ = &addWindow(view());
    addFigure(view(), PERSONS_PICTURE, SOFT_GLOW);

    // A quarter of the window's height below the title is the middle of a box half that height, so
    // the box begins where the title ends.
    const QPointF middle(MIDDLE_X, addTitle(title) + WINDOW.height() / 4);
    ui::Rect& box = view().addRect(middle, {INNER_WIDTH, WINDOW.height() / 2}, TRANSPARENT);
    box.setStroke(1, WHITE);
    // Smaller than the box by 10 in each direction, which leaves 5 free on every side within the
    // stroke.
    list_ = &view().addWidget<ui::ScrollView>(middle, {.size = box.size() - QSizeF(LIST_MARGIN, LIST_MARGIN)});

    next_ = &addSkipAndNext(
        view(), box.bounds().bottom() + 14, [this] { presenter_.onTapBack(); },
        [this] { presenter_.onTapButtonNext(); });
    // Stays off until a row is picked, so that the presenter finds an entry to store.
    next_->setEnabled(false);
    next_->setFillColor(INACTIVE_COLOR);
}

void SelectQuestionScene::fillBackground(const QString& picture)
{
    window_->setFillPicture(resource(picture));
}

void SelectQuestionScene::createListQuestions(const QStringList& entries)
{
    const int count = static_cast<int>(entries.size());
    for (int row = 0; row < count; ++row)
        addRow(FIRST_ROW_Y + row * ROW_HEIGHT, entries[row]);
    // One row more than there are entries: 12 entries give 390, while the last row is centred at
    // 350 and ends at 365.
    list_->setScrollHeight((count + 1) * ROW_HEIGHT);
    // Offsets are negative. 25 entries draw a number from 0 to 449, and so an offset from -1 to
    // -450.
    if (count > ROWS_WITHOUT_SHUFFLE)
        list_->scrollTo(-1 - QRandomGenerator::global()->bounded((count - ROWS_WITHOUT_SHUFFLE) * ROW_HEIGHT));
}

double SelectQuestionScene::addTitle(const std::vector<TitleLine>& title)
{
    constexpr double LINE_HEIGHT = 24;
    constexpr double MARGIN = 10;
    // Two lines take 10 + 2 * 24 + 10, so the edge returned lies 68 below the window's top.
    double top = WINDOW.top() + MARGIN;
    for (const TitleLine& line : title) {
        addTitleLine(view(), top + LINE_HEIGHT / 2, line);
        top += LINE_HEIGHT;
    }
    return top + MARGIN;
}

void SelectQuestionScene::addRow(double y, const QString& entry)
{
    ui::Group& rows = list_->content();
    const double width = list_->width();
    // The text starts at 10 and ends 50 before the right edge; the switch takes the stretch from
    // 35 to 10 before it.
    ui::Text& text = rows.addText({LIST_MARGIN, y, ui::LEFT}, entry,
                                  {.font = FONT_REGULAR, .size = 12, .color = Color::grey(0.2), .width = width - 60});
    // A row holds two lines; a third would run into its neighbours.
    func::resizeText(text, {width, ROW_HEIGHT});
    // The entry is captured by value, as the presenter's list is gone by the time a row is
    // pressed.
    rows.addWidget<ui::Switch>(
        {width - LIST_MARGIN, y, ui::RIGHT},
        {.style = ui::Switch::Style::Radio,
         .size = {25, 25},
         .sheet = ui::ImageSheet(u"Images/Win/radio_buttons_sheet.png"_qs, {56, 28}, {28, 28}, 2),
         .onPress = [this, entry](bool) { choose(entry); }});
    // Half a row below the centre, on the border with the next row.
    rows.addImage({width / 2, y + ROW_HEIGHT / 2.0}, u"Images/Win/separator_line.png"_qs,
                  QSizeF(width - LIST_MARGIN, 1));
}

// A later pick replaces the earlier one.
void SelectQuestionScene::choose(const QString& entry)
{
    selected_ = entry;
    next_->setEnabled(true);
    next_->setFillColor(RED);
}

} // namespace kormela::win
