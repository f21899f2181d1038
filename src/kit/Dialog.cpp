#include "kit/Dialog.h"

#include "engine/Display.h"

namespace kormela::dialog {

ui::Rect& addPanel(ui::Group& parent, QSizeF size, Color color, double cornerRadius)
{
    return parent.addRoundedRect(ScreenGeometry::center, size, cornerRadius, color);
}

ui::Button& addRoundedButton(ui::Group& parent, const ui::Place& place, const ButtonLook& look,
                             std::function<void()> onRelease)
{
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
    constexpr double SIDE = 22;
    return parent.addWidget<ui::Button>(panel.topRight() + QPointF(-SIDE, SIDE),
                                        {.id = id,
                                         .size = {SIDE, SIDE},
                                         .defaultFile = u"Images/button_close.png"_qs,
                                         .onRelease = std::move(onRelease)});
}

} // namespace kormela::dialog
