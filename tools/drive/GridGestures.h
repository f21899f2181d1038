/// Finds the cells of the puzzle on the screen and taps them, as a player would.
#pragma once

#include <QPointF>

namespace kormela {

class Gestures;

namespace puzzle {
class ViewGrid;
}

// Columns and rows are counted from 1. These raise `Error` when there is no such thing on the screen.

const puzzle::ViewGrid& shownGrid(Gestures& gestures);
/// Where the cell's middle is now, on the screen or not.
QPointF cellCenter(Gestures& gestures, int column, int row);
/// Pans, and zooms in if that is not enough, until nothing covers the cell's middle; answers where that is.
QPointF uncoverCell(Gestures& gestures, int column, int row);
void tapCell(Gestures& gestures, int column, int row);

} // namespace kormela
