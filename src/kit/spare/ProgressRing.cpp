/*
 * Starts the animation when the ring is shown and pauses it when it is hidden.
 */
#include "kit/spare/ProgressRing.h"

namespace kormela::spare {

ProgressRing::ProgressRing(ui::Stage& stage, const Options& options) : Widget(stage, options.sheet, {options.sequence})
{
    setPosition({options.x, options.y});
    // A width of 50 wanted from a frame 100 wide gives 0.5; without a wanted size the scale is 1.
    setScale(options.width.value_or(width()) / width(), options.height.value_or(height()) / height());
    setVisible(options.isVisible);
}

void ProgressRing::show()
{
    play();
    toFront();
    setVisible(true);
}

void ProgressRing::show(double x, double y)
{
    show();
    setPosition({x, y});
}

void ProgressRing::hide()
{
    pause();
    setVisible(false);
}

} // namespace kormela::spare
