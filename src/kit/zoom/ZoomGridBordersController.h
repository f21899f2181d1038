/// Prepares a puzzle grid for zooming: the scale at which all of it shows, and the margins that the bars call for.
#pragma once

#include "kit/zoom/Zoom.h"

#include <QMarginsF>
#include <QSizeF>

namespace kormela::ZoomGridBordersController {

/// Fits the group into the area, never enlarging it, and puts it in the middle of the screen.
void activateZoom(Zoom& zoom, ui::Group& group, Zoom::Listener listener, QSizeF area);

/// Lets the group be panned just so far that any part of it can be brought between the bars. Depends on the scale.
void setZoomBorder(Zoom& zoom, const QMarginsF& bars);

} // namespace kormela::ZoomGridBordersController
