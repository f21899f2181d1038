/*
 * Brings a cell of the shown grid out from under whatever covers it, then taps it. On each pass
 * uncoverCell looks up the cell's centre afresh and tests whether the grid lies open there; if
 * not, it drags the grid from a free spot so that the cell moves towards that spot. When the last
 * gesture did not move the cell it zooms in instead, and it gives up after a fixed number of
 * passes.
 */
#include "drive/GridGestures.h"

#include "base/Error.h"
#include "drive/Gestures.h"
#include "engine/Display.h"
#include "screens/puzzle/grid/ViewGrid.h"

#include <QLineF>

#include <algorithm>

namespace kormela {
namespace {

constexpr int MOST_DRAGS = 16;
/// A shorter one would be a tap.
constexpr double SHORTEST_DRAG = 40;
constexpr double LONGEST_DRAG = 240;

/// The side menu's strip lies over the left edge of every scene, but it is unseen and lets touches through.
bool isInTheWay(const ui::DisplayObject* object)
{
    const auto* shape = dynamic_cast<const ui::Shape*>(object);
    const bool isUnseen = shape ? shape->fillColor().alpha == 0 : dynamic_cast<const ui::Group*>(object) != nullptr;
    return object->blocksTouches() || !isUnseen;
}

bool isClear(Gestures& gestures, QPointF point)
{
    // A point is clear when it is inside the screen and the first object in the way there is a
    // direct child of the grid.
    const auto hits = gestures.stage().touches().objectsAt(point);
    const auto front = std::ranges::find_if(hits, isInTheWay);
    return gestures.stage().screen().rect().contains(point) && front != hits.end() &&
           (*front)->parent() == &shownGrid(gestures);
}

/// A place on the grid for a finger to come down, as near below the middle of the screen as there is one.
std::optional<QPointF> grip(Gestures& gestures)
{
    for (const double down : {0, 30, 60, 90, 120, -30, -60})
        for (const double across : {0, -30, 30, -60, 60})
            if (const QPointF point = ScreenGeometry::center + QPointF(across, down); isClear(gestures, point))
                return point;
    return std::nullopt;
}

} // namespace

const puzzle::ViewGrid& shownGrid(Gestures& gestures)
{
    const puzzle::ViewGrid* found = nullptr;
    // Later objects lie in front, so the last grid found wins.
    gestures.stage().forEachShown([&](const ui::DisplayObject& object, const QRectF&) {
        if (const auto* grid = dynamic_cast<const puzzle::ViewGrid*>(&object))
            found = grid;
    });
    if (!found)
        throw Error(u"no grid is on the screen"_qs);
    return *found;
}

QPointF cellCenter(Gestures& gestures, int column, int row)
{
    const puzzle::cells::Cell* cell = shownGrid(gestures).getCell(column, row);
    if (!cell)
        throw Error(u"the grid has no cell at %1, %2"_qs.arg(column).arg(row));
    return cell->getView().contentBounds().center();
}

QPointF uncoverCell(Gestures& gestures, int column, int row)
{
    std::optional<QPointF> before;
    for (int drags = 0; drags <= MOST_DRAGS; ++drags) {
        const QPointF center = cellCenter(gestures, column, row);
        if (isClear(gestures, center))
            return center;
        const std::optional<QPointF> from = grip(gestures);
        if (!from)
            break;
        // Stores the new centre and compares it with the one before. If they are equal, the last
        // gesture did not move the cell and another drag would not help. The first pass has
        // nothing to compare with and goes on to drag.
        if (std::exchange(before, center) == center) {
            gestures.turnWheel(*from, 3);
            continue;
        }
        // The finger moves along the line from the cell to the grip. A cell 10 units away is
        // dragged by 40, and one 600 away by 240 at first.
        QLineF way(center, *from);
        way.setLength(std::clamp(way.length(), SHORTEST_DRAG, LONGEST_DRAG));
        gestures.drag(*from, *from + way.p2() - way.p1());
    }
    throw Error(u"the cell at %1, %2 is covered"_qs.arg(column).arg(row));
}

void tapCell(Gestures& gestures, int column, int row)
{
    gestures.tap(uncoverCell(gestures, column, row));
}

} // namespace kormela
