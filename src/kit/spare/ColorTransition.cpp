/*
 * Blends one colour into another by running a single value through the stage's transitions and
 * painting the mixed channels at each step. The two overloads differ only in what they paint. Both
 * read the object's alpha anew each time, so a change of alpha made meanwhile is kept.
 */
#include "kit/spare/ColorTransition.h"

#include "engine/Display.h"

#include <cmath>

namespace kormela::spare {
namespace {

Handle animate(ui::DisplayObject& object, const ColorTransition& transition, std::function<void(Color)> paint)
{
    return object.stage().transitions().animate(
        object, {.time = transition.time, .delay = transition.delay, .easing = transition.easing},
        [from = transition.from, to = transition.to, paint = std::move(paint)](double value) {
            // Each channel is mixed by itself: from 1 to 0, a value of 0.25 gives 0.75.
            paint({std::lerp(from.red, to.red, value), std::lerp(from.green, to.green, value),
                   std::lerp(from.blue, to.blue, value)});
        });
}

} // namespace

Handle fromtocolor(ui::Text& text, const ColorTransition& transition)
{
    return animate(text, transition,
                   [&text](Color color) { text.setColor(color.withAlpha(text.style().color.alpha)); });
}

Handle fromtocolor(ui::Shape& shape, const ColorTransition& transition)
{
    return animate(shape, transition, [&shape](Color color) {
        // Chosen at every step, so an outline that appears midway takes over the colour.
        if (shape.strokeWidth() > 0)
            shape.setStroke(shape.strokeWidth(), color.withAlpha(shape.strokeColor().alpha));
        else
            shape.setFillColor(color.withAlpha(shape.fillColor().alpha));
    });
}

Handle callback(ui::DisplayObject& object, ui::Transition transition)
{
    return object.transitionTo(std::move(transition));
}

} // namespace kormela::spare
