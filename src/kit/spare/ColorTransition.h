/// Animates the colour of a text or a shape.
#pragma once

#include "base/Color.h"
#include "base/Handle.h"
#include "engine/Transition.h"

namespace kormela::ui {
class DisplayObject;
class Shape;
class Text;
} // namespace kormela::ui

namespace kormela::spare {

/// Red, green and blue move; the object's colour keeps its own alpha.
struct ColorTransition {
    Color from = WHITE;
    Color to = BLACK;
    Milliseconds time = 1s;
    Milliseconds delay{};
    ui::Easing easing = ui::Easing::Linear;
};

Handle fromtocolor(ui::Text& text, const ColorTransition& transition = {});
/// Colours the outline when the shape has one, and otherwise its fill.
Handle fromtocolor(ui::Shape& shape, const ColorTransition& transition = {});

/// Another name for `DisplayObject::transitionTo`.
Handle callback(ui::DisplayObject& object, ui::Transition transition);

} // namespace kormela::spare
