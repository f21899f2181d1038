/*
 * Tests the rule that sends a quick second touch to the cell of the last tap, even if another cell
 * is under the finger by then. `tapped` records a tap, and `target` is then asked about each event
 * of the later touches, in order, because its answer depends on the events before. Times are
 * passed in as plain uptimes, so no clock is needed.
 */
#include "screens/puzzle/grid/RepeatedTaps.h"

#include <gtest/gtest.h>

namespace kormela::puzzle {
namespace {

constexpr double SIDE = 40;
constexpr QPoint TAPPED{3, 4};
// Differs from `TAPPED`, so each result shows whether the touch was redirected or left where it
// is.
constexpr QPoint UNDER{5, 4};

// The start equals the current point, so the touch has not travelled as far as the event can tell.
ui::TouchEvent touch(int id, ui::TouchPhase phase, QPointF at)
{
    return {.phase = phase, .id = id, .x = at.x(), .y = at.y(), .xStart = at.x(), .yStart = at.y()};
}

/// A tap on `TAPPED` that ended at (100, 100) at the uptime 1000 ms.
RepeatedTaps afterATap()
{
    RepeatedTaps taps;
    taps.tapped(touch(1, ui::TouchPhase::Ended, {100, 100}), TAPPED, SIDE, 1000ms);
    return taps;
}

TEST(RepeatedTaps, SendsATouchThatBeginsSoonNearTheLastTapToItsCell)
{
    // The tap was at 1000 ms, so 1300 is the last moment that counts. The offset (6, 8) is 10
    // units long, a quarter of the side of 40, and still near; 11 units are too far. A side of 48
    // means the grid was zoomed since, which ends the redirection even at the same point.
    const struct {
        Milliseconds begins;
        QPointF at;
        double side;
        std::optional<QPoint> target;
    } cases[] = {
        {1300ms, {100, 100}, SIDE, TAPPED},      {1200ms, QPointF(100, 100) + QPointF(6, 8), SIDE, TAPPED},
        {1301ms, {100, 100}, SIDE, UNDER},       {1200ms, {100, 111}, SIDE, UNDER},
        {1200ms, {100, 100}, SIDE * 1.2, UNDER},
    };
    for (const auto& [begins, at, side, target] : cases) {
        RepeatedTaps taps = afterATap();
        EXPECT_EQ(taps.target(touch(2, ui::TouchPhase::Began, at), UNDER, side, begins), target) << begins.count();
        // The choice made when the touch began holds until it ends. In the first case the end
        // comes at 1400 ms, past the limit, and still goes to `TAPPED`.
        EXPECT_EQ(taps.target(touch(2, ui::TouchPhase::Moved, at), UNDER, side, begins + 50ms), target);
        EXPECT_EQ(taps.target(touch(2, ui::TouchPhase::Ended, at), std::nullopt, side, begins + 100ms),
                  target == UNDER ? std::nullopt : target)
            << "also where no cell is under the finger";
        EXPECT_EQ(taps.target(touch(3, ui::TouchPhase::Ended, at), UNDER, side, begins + 100ms), UNDER)
            << "nor any other touch";
    }
}

TEST(RepeatedTaps, LetsAnyOtherTouchGoWhereItIs)
{
    RepeatedTaps taps = afterATap();
    EXPECT_EQ(taps.target(touch(2, ui::TouchPhase::Moved, {100, 100}), UNDER, SIDE, 1100ms), UNDER)
        << "one that came down elsewhere";
    EXPECT_EQ(taps.target(touch(2, ui::TouchPhase::Began, {100, 100}), UNDER, SIDE, 1100ms), TAPPED);
    // The second finger is 100 units away and keeps its own cell, but it also ends the redirection
    // of the first.
    EXPECT_EQ(taps.target(touch(3, ui::TouchPhase::Began, {200, 100}), UNDER, SIDE, 1150ms), UNDER);
    EXPECT_EQ(taps.target(touch(2, ui::TouchPhase::Ended, {100, 100}), UNDER, SIDE, 1200ms), UNDER)
        << "a second finger makes a pinch";

    taps = afterATap();
    EXPECT_EQ(taps.target(touch(2, ui::TouchPhase::Began, {100, 100}), UNDER, SIDE, 1100ms), TAPPED);
    // The cancelling event itself still gets the redirected cell; only afterwards is the touch
    // forgotten.
    EXPECT_EQ(taps.target(touch(2, ui::TouchPhase::Cancelled, {100, 100}), UNDER, SIDE, 1200ms), TAPPED);
    EXPECT_EQ(taps.target(touch(2, ui::TouchPhase::Ended, {100, 100}), UNDER, SIDE, 1200ms), UNDER)
        << "that touch is over";
    // Soon and near enough by the numbers, with 250 ms passed and no distance, but the touch in
    // between has used up the recorded tap.
    EXPECT_EQ(taps.target(touch(3, ui::TouchPhase::Began, {100, 100}), UNDER, SIDE, 1250ms), UNDER)
        << "a pan came between, or whatever it was that was no tap";
}

} // namespace
} // namespace kormela::puzzle
