/// The pieces that the game's dialogs are made of.
#pragma once

#include "engine/widgets/Button.h"

namespace kormela::dialog {

inline constexpr Color PANEL_COLOR = Color::bytes(36, 48, 70);

/// In the middle of the screen.
ui::Rect& addPanel(ui::Group& parent, QSizeF size, Color color = PANEL_COLOR, double cornerRadius = 0);

/// The light window with round corners and an outline.
ui::Rect& addWindow(ui::Group& parent, const ui::Place& place, QSizeF size);

struct ButtonLook {
    QString id;
    QString label;
    QSizeF size{128, 32};
    Color color = Color::bytes(124, 136, 160);
    Color overColor = Color::bytes(154, 169, 199);
    double cornerRadius = 25;
    QString font = ui::SYSTEM_FONT;
    double fontSize = 14;
    Color labelColor = WHITE;
};

ui::Button& addRoundedButton(ui::Group& parent, const ui::Place& place, const ButtonLook& look,
                             std::function<void()> onRelease);

/// The cross just inside the panel's top-right corner.
ui::Button& addCloseButton(ui::Group& parent, const QRectF& panel, const QString& id, std::function<void()> onRelease);
/// The cross centred there.
ui::Button& addCloseButtonAt(ui::Group& parent, QPointF center, const QString& id, std::function<void()> onRelease);

} // namespace kormela::dialog
