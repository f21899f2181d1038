/// Small operations on display objects that many screens share.
#pragma once

#include "engine/Touch.h"

#include <QSizeF>

namespace kormela::ui {
class Text;
}

namespace kormela::func {

inline constexpr double PRESSED_SCALE = 0.95;

/// Press feedback for a touch listener: shrinks the event's target while the finger is on it.
void scaleButton(const ui::TouchEvent& event, double scale = PRESSED_SCALE);

/// Lowers the font size until the text fits the box.
void resizeText(ui::Text& text, QSizeF box, double xScale = 1, double yScale = 1);

/// Resizes the picture, keeping its proportions, to fit the box.
void fitImage(ui::DisplayObject& picture, QSizeF box, bool allowEnlarging);
/// The factor that fits the object inside the box.
double scaleImageByWidthHeight(const ui::DisplayObject& object, QSizeF box);
/// The smaller of the ratios of the object's sides to those of the box.
double scaleImageByWidthHeightMin(const ui::DisplayObject& object, QSizeF box);

} // namespace kormela::func
