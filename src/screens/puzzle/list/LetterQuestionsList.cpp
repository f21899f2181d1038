/*
 * Shows one letter as a rounded box with a text over it, and recolours both when the state
 * changes. The box goes to the Cell base, which is built first, so it is added to the parent
 * before the text.
 */
#include "screens/puzzle/list/LetterQuestionsList.h"

#include "engine/Display.h"
#include "model/puzzle/Letter.h"

namespace kormela::puzzle {
namespace {

constexpr double CORNER_RADIUS = 3;
constexpr double OUTLINE_WIDTH = 2;
/// In sides of the box.
constexpr double FONT_SIZE = 0.6;

struct Look {
    Color fill;
    Color outline;
    Color ink;
};

// A selected box looks just like a clear one. A state not named here, LOCK among them, gets the
// white letter on blue.
Look lookOf(STATE_CELL state)
{
    constexpr Color REVEALED = Color::bytes(0, 123, 177);
    if (state == STATE_CELL::CLEAR || state == STATE_CELL::SELECT)
        return {WHITE, Color::bytes(110, 147, 166), BLACK};
    if (state == STATE_CELL::ACTIVE)
        return {WHITE, Color::bytes(178, 214, 56), BLACK};
    return {REVEALED, REVEALED, WHITE};
}

} // namespace

// The question is kept by reference and has to outlive the box. Its starting state comes from the
// letter's lock.
LetterQuestionsList::LetterQuestionsList(const kormela::Letter& letter, QPointF center, double side, ui::Group& parent,
                                         const kormela::Question& question)
    : Cell(letter, parent.addRoundedRect(center, {side, side}, CORNER_RADIUS)), question_(question),
      text_(parent.addText(center, letter.getUserChar(), {.size = FONT_SIZE * side}))
{
    setState(letter.isLock() ? STATE_CELL::LOCK : STATE_CELL::CLEAR);
}

void LetterQuestionsList::setState(STATE_CELL state, const cells::StateParams&)
{
    state_ = state;
    const Look look = lookOf(state);
    setRectColor(look.fill);
    getView().setStroke(OUTLINE_WIDTH, look.outline);
    text_.setColor(look.ink);
}

void LetterQuestionsList::setText(const QString& letter, const cells::TextParams& params)
{
    cells::showLetter(text_, letter, params);
}

} // namespace kormela::puzzle
