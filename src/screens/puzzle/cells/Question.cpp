/*
 * Shows a clue's text on its rectangle, coloured by state. Selecting the clue can enlarge both
 * parts and lift them above their neighbours; clearing or locking it puts them back. isEnlarged_
 * records whether there is anything to undo.
 */
#include "screens/puzzle/cells/Question.h"

#include "base/Constants.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "kit/Func.h"
#include "model/puzzle/Question.h"

#include <algorithm>
#include <utility>

namespace kormela::puzzle::cells {
namespace {

constexpr int FONT_SIZE = static_cast<int>(SCANWORD_CELL_SIZE * 0.185);
constexpr QSizeF TEXT_BOX{SCANWORD_CELL_SIZE - 8, SCANWORD_CELL_SIZE - 4};
constexpr double ENLARGED_OUTLINE = 2;

} // namespace

Question::Question(const kormela::Question& question, ui::Group& grid)
    : Cell(question, grid), question_(question), text_(grid.addText(original(), {}, {.align = ui::Align::Center}))
{
    // Nothing is enlarged yet, so this only sets the colours.
    setState(STATE_CELL::CLEAR);
    setTextQuestion(question.getQuestionText());
}

void Question::setState(STATE_CELL state, const StateParams& params)
{
    if (state == STATE_CELL::CLEAR) {
        setColors(SCANWORD_QUESTION_CELL_COLOR, SCANWORD_LETTER_TEXT_COLOR);
        restore();
    } else if (state == STATE_CELL::LOCK) {
        setColors(SCANWORD_LOCKED_CELL_COLOR, SCANWORD_LOCKED_TEXT_COLOR);
        restore();
    } else if (state == STATE_CELL::SELECT) {
        setColors(SCANWORD_HIGHLIGHT_QCELL_COLOR, SCANWORD_LETTER_TEXT_COLOR);
        // Without the flag only the colours change; a clue that is already enlarged stays so.
        if (params.isEnlargeQuestion)
            enlarge();
    }
}

void Question::setTextQuestion(const QString& text)
{
    text_.setText(text);
    // An earlier, longer text may have left a smaller size, so fitting starts again from the full
    // one.
    text_.setFontSize(FONT_SIZE);
    func::resizeText(text_, TEXT_BOX);
}

void Question::setColors(Color fill, Color ink)
{
    setRectColor(fill);
    text_.setColor(ink);
}

void Question::enlarge()
{
    // Away from the answer, so that its first letter stays uncovered.
    constexpr double SHIFT = (ENLARGED_SCALE - 1) / 2 * SCANWORD_CELL_SIZE;
    // At scale 1.3 a cell grows by 0.15 of its size on each side, and SHIFT is that same 0.15.
    // With getX() 3 and getOffsetX() 4 the direction is -1: the clue moves left by 0.15 and its
    // right edge stays where it was. Equal coordinates give no shift on that axis.
    const QPointF direction(std::clamp(question_.getX() - question_.getOffsetX(), -1, 1),
                            std::clamp(question_.getY() - question_.getOffsetY(), -1, 1));
    isEnlarged_ = true;
    // The place is reckoned from the original centre, so selecting twice doesn't move the clue
    // further.
    place(original() + direction * SHIFT, ENLARGED_SCALE);
    getView().setStroke(ENLARGED_OUTLINE, BLACK);
    // The rectangle goes first, or it would cover the text.
    getView().toFront();
    text_.toFront();
}

void Question::restore()
{
    // A clue that was never enlarged keeps its place in the drawing order.
    if (!std::exchange(isEnlarged_, false))
        return;
    place(original(), 1);
    getView().setStroke(0, BLACK);
    // The reverse order of enlarge(): the rectangle goes to the back last and so ends up beneath
    // the text.
    text_.toBack();
    getView().toBack();
}

void Question::place(QPointF center, double scale)
{
    for (ui::DisplayObject* part : std::initializer_list<ui::DisplayObject*>{&getView(), &text_}) {
        part->setPosition(center);
        part->setScale(scale);
    }
}

} // namespace kormela::puzzle::cells
