/*
 * Gives the cell views their common base: a rectangle placed from the model's grid position, which
 * is filled with a colour or gradient and passes touches on as CellTouch. The free functions hold
 * the geometry and the letter animation that the kinds of cell share.
 */
#include "screens/puzzle/cells/Cell.h"

#include "base/Constants.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"

namespace kormela::puzzle::cells {

Cell::Cell(const kormela::Cell& cell, ui::Group& grid)
    : Cell(cell, grid.addRect(boxOf(cell).center(), boxOf(cell).size()))
{}

Cell::Cell(const kormela::Cell& cell, ui::Rect& rect) : cell_(cell), rect_(rect), original_(rect.position()) {}

void Cell::addTouchListener(CellListener listener)
{
    // The candidate letter is worked out anew at each touch. The closure keeps `this`, so the view
    // must live as long as its rectangle can be touched.
    rect_.addTouchListener(
        [this, listener = std::move(listener)](const ui::TouchEvent& event) { return listener(touchOf(event)); });
}

void Cell::setRectColor(Color color)
{
    rect_.setFillColor(color);
}

void Cell::setRectColor(const ui::Gradient& gradient)
{
    // A gradient would take the picture's place as the fill, so a picture gets a half-transparent
    // white tint instead.
    if (rect_.picture())
        rect_.setFillColor(WHITE.withAlpha(0.5));
    else
        rect_.setFillGradient(gradient);
}

QRectF boxOf(const kormela::Cell& cell)
{
    return {QPointF(cell.getX(), cell.getY()) * SCANWORD_CELL_SIZE,
            QSizeF(cell.getWidth(), cell.getHeight()) * SCANWORD_CELL_SIZE};
}

void showLetter(ui::Text& text, const QString& letter, const TextParams& params)
{
    constexpr double SEED_SCALE = 0.01;
    // A spring still under way would go on changing the scale. The full scale must be set before
    // transitionFrom, which starts at a hundredth and ends at the scale it finds.
    text.cancelTransitions();
    text.setText(letter);
    text.setScale(1);
    if (params.isAnimateInput)
        text.transitionFrom(
            {.time = 400ms, .easing = ui::Easing::InOutBack, .xScale = SEED_SCALE, .yScale = SEED_SCALE});
}

} // namespace kormela::puzzle::cells
