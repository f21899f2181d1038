#include "screens/puzzle/grid/RepeatedTaps.h"

#include <QLineF>

namespace kormela::puzzle {

std::optional<QPoint> RepeatedTaps::target(const ui::TouchEvent& event, std::optional<QPoint> under, double cellSide,
                                           Milliseconds now)
{
    if (event.phase == ui::TouchPhase::Began) {
        // A finger that comes down while another is on the grid makes a pinch, which is no tap.
        repeat_.reset();
        const std::optional<Tap> last = std::exchange(last_, std::nullopt);
        if (last && now - last->end <= GAP && cellSide == last->cellSide &&
            QLineF(event.position(), last->position).length() <= REACH * cellSide)
            repeat_ = {event.id, last->cell};
    }
    if (!repeat_ || repeat_->first != event.id)
        return under;
    const QPoint cell = repeat_->second;
    if (event.isOver())
        repeat_.reset();
    return cell;
}

} // namespace kormela::puzzle
