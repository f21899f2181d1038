/// Keeps a quick second tap on the cell of the first. After each tap the grid glides, so that a finger which comes
/// down again where it was lifted soon finds another cell under it.
#pragma once

#include "base/Time.h"
#include "engine/Touch.h"

#include <QPoint>

#include <optional>
#include <utility>

namespace kormela::puzzle {

/// Cells are named by their column and row. Only the glide is made up for: once a pan, a pinch or the wheel has moved
/// the grid, or another touch has come down, a touch goes to the cell under it.
class RepeatedTaps {
public:
    /// A touch that begins this soon after a tap on the grid has ended,
    static constexpr Milliseconds GAP = 300ms;
    /// and at most this many drawn cell sides from where it ended, goes to that tap's cell.
    static constexpr double REACH = 0.25;

    /// Is shown every touch on the grid, at the uptime `now`, with the cell under it if any and the side of a cell as
    /// drawn, before anything acts on it. Answers the cell that the touch goes to.
    std::optional<QPoint> target(const ui::TouchEvent& event, std::optional<QPoint> under, double cellSide,
                                 Milliseconds now);
    /// At the end of each tap that a cell has taken.
    void tapped(const ui::TouchEvent& end, QPoint cell, double cellSide, Milliseconds now)
    {
        last_ = {now, end.position(), cell, cellSide};
    }

private:
    struct Tap {
        Milliseconds end;
        QPointF position;
        QPoint cell;
        double cellSide = 0;
    };

    std::optional<Tap> last_;
    /// The touch that repeats the last tap, by its id, and that tap's cell.
    std::optional<std::pair<int, QPoint>> repeat_;
};

} // namespace kormela::puzzle
