/*
 * Swings one finger up and back down over a list and has FrameTimer time the frames.
 */
#include "bench/Scrolling.h"

#include "bench/FrameTimer.h"
#include "drive/Driver.h"
#include "engine/Stage.h"

#include <cmath>
#include <numbers>

namespace kormela::bench {

Measurement timeScrolling(Driver& driver, double distance)
{
    constexpr int FRAMES_PER_SWING = 60;
    constexpr int SWINGS = 8;
    constexpr QPointF START(ScreenGeometry::centerX, 550);

    ui::Touches& touches = driver.stage().touches();
    FrameTimer timer(driver.stage());
    touches.press(0, START);
    for (int frame = 1; frame <= SWINGS * FRAMES_PER_SWING; ++frame)
        timer.frame([&] {
            const double angle = 2 * std::numbers::pi * frame / FRAMES_PER_SWING;
            // The cosine eases the finger: at frame 30 of 60 the angle is pi and it is the whole
            // distance above START, and at frame 60 it is back.
            touches.move(0, START - QPointF(0, distance / 2 * (1 - std::cos(angle))));
            driver.wait(FRAME_TIME);
        });
    touches.release(0, START);
    return timer.result();
}

} // namespace kormela::bench
