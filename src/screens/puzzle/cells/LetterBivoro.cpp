/*
 * Shows two candidate letters in the triangles of a split cell, and one letter once the cell is
 * solved. A finished tap reports the candidate to switch to through letterOfTap(), and setText()
 * then marks the half of the letter it is given. showSolved() is the one-way step that removes the
 * halves for good.
 */
#include "screens/puzzle/cells/LetterBivoro.h"

#include "base/Constants.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "model/puzzle/LetterBivoro.h"
#include "screens/puzzle/cells/Letter.h"

#include <utility>

namespace kormela::puzzle::cells {
namespace {

constexpr double CANDIDATE_FONT_SIZE = 25;
constexpr double OUTLINE_WIDTH = 1;
constexpr double HALF = SCANWORD_CELL_HALF_SIZE;

} // namespace

LetterBivoro::LetterBivoro(const kormela::LetterBivoro& letter, ui::Group& grid)
    : Cell(letter, grid), letter_(letter), grid_(grid)
{
    // A cell that is locked from the start gets no halves; the setText() below then builds its
    // solved look. For an open cell the same call marks the choice made earlier.
    if (!letter.isLock()) {
        addHalf({-HALF, -HALF}, letter.getUpperChar());
        addHalf({HALF, HALF}, letter.getLowerChar());
    }
    setText(letter.getUserChar());
}

void LetterBivoro::setState(STATE_CELL state, const StateParams&)
{
    // The three locked states all reveal the answer.
    if (state == STATE_CELL::CLEAR)
        setRectColor(SCANWORD_LETTER_CELL_COLOR);
    else if (state != STATE_CELL::SELECT && state != STATE_CELL::ACTIVE)
        showSolved();
}

void LetterBivoro::setText(const QString& letter, const TextParams&)
{
    // The model may be locked before setState() has been told, so the solved look is made here if
    // need be; text_ is null until then.
    if (letter_.isLock()) {
        if (!text_)
            showSolved();
        // The halves can be gone while the model is not locked, and choose() needs them to be
        // there.
        text_->setText(letter);
    } else if (halves_.empty() || letter.isEmpty()) {
        return;
    } else if (letter == letter_.getUpperChar()) {
        choose(halves_.front());
    } else if (letter == letter_.getLowerChar()) {
        choose(halves_.back());
    }
}

// Taps switch between the candidates: after the upper letter comes the lower one, and after the
// lower one, or with nothing chosen yet, the upper.
std::optional<QString> LetterBivoro::letterOfTap() const
{
    return letter_.getUserChar() == letter_.getUpperChar() ? letter_.getLowerChar() : letter_.getUpperChar();
}

/// `corner` is the half's right angle, seen from the middle of the cell.
void LetterBivoro::addHalf(QPointF corner, const QString& candidate)
{
    // The other two points are the ends of the diagonal, top right and bottom left, which both
    // halves share.
    auto& triangle = grid_.add<ui::Polygon>(QPolygonF({corner, {HALF, -HALF}, {-HALF, HALF}}));
    triangle.setPosition(original());
    triangle.setStroke(OUTLINE_WIDTH, BLACK);
    // Touches must reach the cell's rectangle below, which carries the listener.
    triangle.setTouchable(false);
    ui::Text& text = grid_.addText(original() + corner / 2, candidate, {.size = CANDIDATE_FONT_SIZE, .color = BLACK});
    text.setTouchable(false);
    halves_.push_back({triangle, text});
}

void LetterBivoro::choose(const Half& chosen)
{
    for (const Half& half : halves_) {
        // Halves are compared by address, so `chosen` must be an element of halves_ and not a
        // copy.
        const bool isChosen = &half == &chosen;
        half.triangle.setFillColor(isChosen ? SCANWORD_LOCKED_CELL_COLOR : WHITE);
        half.text.setColor(isChosen ? WHITE : BLACK);
    }
}

void LetterBivoro::showSolved()
{
    // Emptying the list and checking text_ make a second call harmless: nothing is removed or
    // added twice.
    for (const Half& half : std::exchange(halves_, {})) {
        half.text.removeSelf();
        half.triangle.removeSelf();
    }
    if (!text_)
        text_ = &grid_.addText(original(), letter_.getRightChar(),
                               {.size = LETTER_FONT_SIZE, .color = SCANWORD_LOCKED_TEXT_COLOR});
    setRectColor(SCANWORD_LOCKED_CELL_COLOR);
}

} // namespace kormela::puzzle::cells
