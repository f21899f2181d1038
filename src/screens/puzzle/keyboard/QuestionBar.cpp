/*
 * Builds a strip from a background, optional arrows, optional buttons and an optional text. The
 * constructor does it all from the options, and afterwards just the message changes. The font size
 * decides between two forms: with it the bar shows text, without it a picture with smaller arrows.
 * The arrows sit at the edges of the screen, not of the box, and report a step to the aim
 * function.
 */
#include "screens/puzzle/keyboard/QuestionBar.h"

#include "engine/Display.h"
#include "model/puzzle/GridManager.h"

#include <utility>

namespace kormela::puzzle {
namespace {

constexpr Color BAR_COLOR{0.46, 0.64, 0.81, 0.9};
/// On the picture the arrows keep this share of the bar's height clear, above and below.
constexpr double PICTURE_MARGIN = 0.1;

} // namespace

QuestionBar::QuestionBar(ui::Stage& stage, Options options)
    : Group(stage), options_(std::move(options)), arrows_(addGroup())
{
    addBackground();
    if (options_.autoAimFunction)
        addArrows();
    // The buttons come before the text, because their width decides how far its centre moves
    // aside.
    const double shift = options_.buttons ? addButtons(*options_.buttons) : 0;
    if (options_.fontSize)
        text_ = &addText({ScreenGeometry::centerX + shift, options_.box.center().y()}, {},
                         {.font = ui::SYSTEM_FONT_BOLD,
                          .size = *options_.fontSize,
                          .width = options_.box.width() - 2 * arrowSize().width(),
                          .align = ui::Align::Center});
    blockTouches();
}

// Does nothing on a picture bar or when the text is unchanged. The size goes back to the full one
// first, as an earlier long message may have shrunk it. It then falls by 1 until the wrapped text
// fits the box; the check against 1 ends the loop for a text that does not fit at any size.
void QuestionBar::setMessage(const QString& text)
{
    if (!text_ || !options_.fontSize || text_->text() == text)
        return;
    text_->setText(text);
    text_->setFontSize(*options_.fontSize);
    while (text_->height() > options_.box.height() && text_->fontSize() > 1)
        text_->setFontSize(text_->fontSize() - 1);
}

void QuestionBar::addBackground()
{
    ui::Rect& background = addRect(options_.box.center(), options_.box.size());
    if (!options_.fontSize)
        background.setFillPicture(resource(u"Images/keyboard_question_background.png"_qs));
    background.setFillColor(BAR_COLOR);
    // The arrows' group was already added in the initializer list, so the background has to be
    // moved under it.
    background.toBack();
}

void QuestionBar::addArrows()
{
    const QRectF screen = stage().screen().rect();
    // On a picture bar 40 high the arrows start 4 below its top and are 32 high by default.
    const double top = options_.box.top() + (options_.fontSize ? 0 : PICTURE_MARGIN * options_.box.height());
    const auto addArrow = [this](const ui::Place& place, const QString& picture, QuestionStep step) {
        arrows_.addImage(place, picture, arrowSize()).onRelease([this, step] { options_.autoAimFunction(step); });
    };
    addArrow({screen.right(), top, ui::TOP_RIGHT}, u"Images/next-question.png"_qs, QuestionStep::next);
    addArrow({screen.left(), top, ui::TOP_LEFT}, u"Images/previous-question.png"_qs, QuestionStep::previos);
}

double QuestionBar::addButtons(const QuestionBarButtons& options)
{
    const QRectF& bar = options_.box;
    ui::Group& row = addGroup();
    for (const auto& [icon, listener] : options.buttons) {
        // The row's present width is the left edge of the next button, so the buttons line up
        // without gaps.
        ui::Image& button = row.addImage({row.width(), 0, ui::LEFT}, icon, QSizeF(bar.height(), bar.height()));
        button.setScale(options.xScale, options.yScale);
        if (listener)
            button.addTouchListener(listener);
    }
    row.setScale(options.xScale, options.yScale);
    row.setAnchorChildren(true);

    const QRectF screen = stage().screen().rect();
    const double arrow = arrowSize().width();
    const double y = bar.center().y() + options.offsetY;
    if (options.align == ui::Align::Left)
        row.setPlace({screen.left() + arrow + options.offsetX, y, ui::LEFT});
    else if (options.align == ui::Align::Right)
        row.setPlace({screen.right() - arrow + options.offsetX, y, ui::RIGHT});
    else
        row.setPlace({bar.center().x() + options.offsetX, y});

    // Half of the arrow's width plus half of the row's: an arrow of 32 and a row of 64 give (32 +
    // 32) / 2 = 32. The text moves left for buttons on the right, and otherwise right.
    const double shift = (arrow + row.bounds().width() / 2) / 2;
    return options.align == ui::Align::Right ? -shift : shift;
}

QSizeF QuestionBar::arrowSize() const
{
    // A zero size lets the text width and the button places be worked out without asking whether
    // there are arrows.
    if (!options_.autoAimFunction)
        return {0, 0};
    const double base = options_.box.height() * (options_.fontSize ? 1 : 1 - 2 * PICTURE_MARGIN);
    return {options_.arrowsSize.width.value_or(base), options_.arrowsSize.height.value_or(base)};
}

} // namespace kormela::puzzle
