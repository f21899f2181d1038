/*
 * Adds the parts of a dialog to a group that the caller supplies: panel, window, rounded button
 * and closing cross. Each function creates one child with the shared look and returns it for
 * further changes.
 */
#include "kit/Dialog.h"

#include "base/Constants.h"
#include "engine/Display.h"

namespace kormela::dialog {
namespace {

// Serves both as the cross's side and as its distance from the corner, so the cross covers the
// strip from 11 to 33 inside the panel's edges.
constexpr double CLOSE_SIDE = 22;

} // namespace

ui::Rect& addPanel(ui::Group& parent, QSizeF size, Color color, double cornerRadius)
{
    // The centre is given in screen coordinates, so the panel is in the middle only if the
    // parent's coordinates match the screen's.
    return parent.addRoundedRect(ScreenGeometry::center, size, cornerRadius, color);
}

ui::Rect& addWindow(ui::Group& parent, const ui::Place& place, QSizeF size)
{
    constexpr double CORNER_RADIUS = 10;
    ui::Rect& window = parent.addRoundedRect(place, size, CORNER_RADIUS, WINDOW_COLOR);
    window.setStroke(2, WINDOW_STROKE_COLOR);
    return window;
}

ui::Button& addRoundedButton(ui::Group& parent, const ui::Place& place, const ButtonLook& look,
                             std::function<void()> onRelease)
{
    // No picture files are passed: the look rests on the fill, and `overColor` is what marks the
    // pressed state.
    return parent.addWidget<ui::Button>(place, {.id = look.id,
                                                .size = look.size,
                                                .cornerRadius = look.cornerRadius,
                                                .fillColor = look.color,
                                                .overFillColor = look.overColor,
                                                .label = look.label,
                                                .font = look.font,
                                                .fontSize = look.fontSize,
                                                .labelColor = look.labelColor,
                                                .onRelease = std::move(onRelease)});
}

ui::Button& addCloseButton(ui::Group& parent, const QRectF& panel, const QString& id, std::function<void()> onRelease)
{
    // `panel` must be in the parent's coordinates, with y growing downwards. A panel at (10, 20)
    // of 300 by 200 has its top-right corner at (310, 20), which puts the cross's centre at (288,
    // 42).
    return addCloseButtonAt(parent, panel.topRight() + QPointF(-CLOSE_SIDE, CLOSE_SIDE), id, std::move(onRelease));
}

ui::Button& addCloseButtonAt(ui::Group& parent, QPointF center, const QString& id, std::function<void()> onRelease)
{
    return parent.addWidget<ui::Button>(center, {.id = id,
                                                 .size = {CLOSE_SIDE, CLOSE_SIDE},
                                                 .defaultFile = u"Images/button_close.png"_qs,
                                                 .onRelease = std::move(onRelease)});
}

} // namespace kormela::dialog
