/*
 * Draws a letter over the cell's rectangle and turns the cell's state into a pair of colours, one
 * for the fill and one for the ink. The constructor shows the letter the player has already
 * entered, but leaves the fill to the first setState().
 */
#include "screens/puzzle/cells/Letter.h"

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "model/puzzle/Letter.h"

namespace kormela::puzzle::cells {

Letter::Letter(const kormela::Letter& letter, ui::Group& grid)
    : Cell(letter, grid), text_(grid.addText(original(), letter.getUserChar(),
                                             {.size = LETTER_FONT_SIZE, .color = SCANWORD_LETTER_TEXT_COLOR}))
{}

void Letter::setState(STATE_CELL state, const StateParams&)
{
    switch (state) {
    case STATE_CELL::CLEAR:
        return setColors(SCANWORD_LETTER_CELL_COLOR, SCANWORD_LETTER_TEXT_COLOR);
    case STATE_CELL::SELECT:
        return setColors(SCANWORD_HIGHLIGHT_CELL_COLOR, SCANWORD_LETTER_TEXT_COLOR);
    case STATE_CELL::ACTIVE:
        return setColors(SCANWORD_CURSOR_CELL_COLOR, SCANWORD_LETTER_TEXT_COLOR);
    // A locked letter looks the same whether or not it is selected or active, so the cursor
    // doesn't show on it.
    case STATE_CELL::LOCK:
    case STATE_CELL::LOCK_AND_SELECT:
    case STATE_CELL::LOCK_AND_ACTIVE:
        return setColors(SCANWORD_LOCKED_CELL_COLOR, SCANWORD_LOCKED_TEXT_COLOR);
    }
}

void Letter::setText(const QString& letter, const TextParams& params)
{
    showLetter(text_, letter, params);
}

// Every state's colours pass through here, so a subclass with more to colour needs to override
// only this.
void Letter::setColors(Color fill, Color ink)
{
    setRectColor(fill);
    text_.setColor(ink);
}

} // namespace kormela::puzzle::cells
