/*
 * Adds a small number to the plain letter cell, in the top left corner, and keeps it in the same
 * ink as the letter. The base class still handles the letter and picks the colours.
 */
#include "screens/puzzle/cells/LetterKeyword.h"

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "model/puzzle/Letter.h"

namespace kormela::puzzle::cells {
namespace {

constexpr QPointF NUMBER_OFFSET{6, 5};

QString numberOf(const kormela::Letter& letter)
{
    // A letter without a number gets an empty field, so numberField_ can always be a reference.
    const std::optional<int> number = letter.getIndexChar();
    return number ? QString::number(*number) : QString();
}

} // namespace

LetterKeyword::LetterKeyword(const kormela::Letter& letter, ui::Group& grid)
    : Letter(letter, grid), numberField_(grid.addText({boxOf(letter).topLeft() + NUMBER_OFFSET, ui::TOP_LEFT},
                                                      numberOf(letter), {.color = BLACK}))
{}

void LetterKeyword::setState(STATE_CELL state, const StateParams& params)
{
    // The states left out keep the colours already showing, so selecting a word doesn't wipe the
    // cursor's colour.
    if (state == STATE_CELL::CLEAR || state == STATE_CELL::ACTIVE || state == STATE_CELL::LOCK)
        Letter::setState(state, params);
}

void LetterKeyword::setColors(Color fill, Color ink)
{
    // Letter::setState() calls this override, which is how the number follows the state.
    Letter::setColors(fill, ink);
    numberField_.setColor(ink);
}

} // namespace kormela::puzzle::cells
