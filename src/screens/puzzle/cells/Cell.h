/// What every view of a puzzle cell has: the model's cell, and a rectangle that carries its fill and takes its touches.
#pragma once

#include "base/Color.h"
#include "engine/Touch.h"
#include "model/puzzle/Cell.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

namespace kormela::ui {
class Group;
class Rect;
class Text;
struct Gradient;
} // namespace kormela::ui

namespace kormela::puzzle::cells {

class Cell;

struct CellTouch {
    ui::TouchEvent touch;
    Cell& target;
    /// The candidate that the touch chooses: only at the end of one on a two-letter cell.
    std::optional<QString> letter;
};

/// Answers whether it consumed the touch.
using CellListener = std::function<bool(const CellTouch&)>;

struct StateParams {
    bool isEnlargeQuestion = false;
    bool isEnlargeImage = false;
};

struct TextParams {
    bool isAnimateInput = false;
};

/// Its display objects belong to the group that they were made in, and must not be touched once the view is gone.
class Cell {
public:
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;
    virtual ~Cell() = default;

    /// A state for which the kind has no look changes nothing.
    virtual void setState(STATE_CELL state, const StateParams& params = {}) = 0;
    /// Clues take no letters.
    virtual void setText(const QString& /*letter*/, const TextParams& = {}) {}
    /// Only plain clues show a text.
    virtual void setTextQuestion(const QString& /*text*/) {}

    void addTouchListener(CellListener listener);
    /// What the listener is told of a touch that goes to this cell, whether or not it is under the finger.
    CellTouch touchOf(const ui::TouchEvent& event)
    {
        return {event, *this, event.isEnded() ? letterOfTap() : std::nullopt};
    }
    const kormela::Cell& getDataCell() const { return cell_; }
    ui::Rect& getView() const { return rect_; }
    // The rectangle's centre at creation.
    double getOriginalX() const { return original_.x(); }
    double getOriginalY() const { return original_.y(); }

    /// On a picture the colour is a tint.
    void setRectColor(Color color);
    void setRectColor(const ui::Gradient& gradient);

protected:
    /// At the cell's place in a grid.
    Cell(const kormela::Cell& cell, ui::Group& grid);
    /// With a rectangle of the caller's own.
    Cell(const kormela::Cell& cell, ui::Rect& rect);

    QPointF original() const { return original_; }
    virtual std::optional<QString> letterOfTap() const { return std::nullopt; }

private:
    const kormela::Cell& cell_;
    ui::Rect& rect_;
    QPointF original_;
};

/// What the cell covers in the grid's own coordinates, in which column 1 begins one cell size from the origin.
QRectF boxOf(const kormela::Cell& cell);

/// Shows a letter at full size, or lets it spring up to that.
void showLetter(ui::Text& text, const QString& letter, const TextParams& params);

} // namespace kormela::puzzle::cells
