/*
 * Sets the scale and place at which a group starts, then turns the bars around it into four pan
 * margins. Those margins come from the group's bounds and position at the time of the call, so
 * they have to be set again once either changes.
 */
#include "kit/zoom/ZoomGridBordersController.h"

#include "engine/Stage.h"
#include "engine/display/Group.h"

#include <algorithm>

namespace kormela::ZoomGridBordersController {

void activateZoom(Zoom& zoom, ui::Group& group, Zoom::Listener listener, QSizeF area)
{
    // The smallest ratio wins: a 500 by 600 group in a 400 by 600 area gets min(1, 0.8, 1) = 0.8,
    // which also becomes minZoom.
    const double fit = std::min({1.0, area.width() / group.width(), area.height() / group.height()});
    group.setScale(fit);
    zoom.activateZoom(group, std::move(listener), {.isZoomMode = true, .minZoom = fit});
    group.setPosition(ScreenGeometry::center);
}

void setZoomBorder(Zoom& zoom, const QMarginsF& bars)
{
    zoom.setEnableZoom(true);
    zoom.setZoomMode(true);

    const ui::Group& group = zoom.group();
    const ScreenGeometry& screen = group.stage().screen();
    const QMarginsF covered = bars + QMarginsF(0, 0, 0, screen.insets.bottom());
    // A group that is smaller than the room between the bars slides within it; a larger one until its edge is clear.
    const QSizeF slack = (screen.actualSize().shrunkBy(covered) - group.bounds().size()).expandedTo({0, 0});
    const QPointF offCenter = screen.rect().center() - group.position();
    // The bars are crossed over: to show what a bottom bar hides, the group has to move up, so
    // that bar widens .top.
    zoom.setOptionGroup({.top = covered.bottom() + slack.height() + offCenter.y(),
                         .bottom = covered.top() + slack.height() + offCenter.y(),
                         .left = covered.right() + slack.width() + offCenter.x(),
                         .right = covered.left() + slack.width() + offCenter.x()});
}

} // namespace kormela::ZoomGridBordersController
