/*
 * Sends touches to the display and checks which listeners hear of them, in which order and how
 * often. Each listener logs its name and the phase, and its return value tells whether it consumes
 * the event. The tests cover the way from front to back, hit testing, focus, the bundling of
 * moves, and objects that vanish in the middle of a touch.
 */
#include "fixtures/TestStage.h"

#include <gmock/gmock.h>

namespace kormela::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TouchTest : testing::Test, TestStage {
    /// Logs the name and the initial of the phase, such as "a:B".
    void listen(DisplayObject& object, const char* name, bool consumes = false)
    {
        object.addTouchListener([this, name, consumes](const TouchEvent& event) {
            // The phase is used as an index, so its enumerators must keep the order of these four
            // letters.
            log.push_back(std::string(name) + ':' + "BMEC"[static_cast<int>(event.phase)]);
            return consumes;
        });
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }
    Rect& square(Group& parent) { return parent.addRect({100, 100}, {100, 100}); }

    Touches& touches = display.touches();
    std::vector<std::string> log;
};

TEST_F(TouchTest, GoesFrontToBackAndThroughGroupsUntilConsumed)
{
    listen(square(root), "never");
    // Consumes the touch, so "never", which lies at the same place behind it, hears nothing.
    listen(square(root), "floor", true);
    Group& group = root.addGroup();
    listen(group, "group");
    listen(square(group), "back");
    listen(square(group), "front");

    touches.press(0, {100, 100});
    EXPECT_THAT(log, ElementsAre("front:B", "back:B", "group:B", "floor:B"));
}

TEST_F(TouchTest, MissesWhatIsHiddenClippedOrTurnedAway)
{
    Rect& faded = square(root);
    faded.setAlpha(0);
    listen(faded, "faded");
    auto& window = root.add<Container>(QSizeF(10, 10));
    listen(square(window), "clipped");
    Rect& bar = root.addRect({100, 130}, {10, 100});
    // Turned, the bar covers x from 50 to 150 and y from 125 to 135. So it misses {100, 100},
    // which it would cover upright, and is hit at {140, 130}.
    bar.setRotation(90);
    listen(bar, "turned");

    tap({100, 100});
    EXPECT_THAT(takeLog(), IsEmpty());
    // An object with alpha 0 takes touches only once this is set.
    faded.setHitTestable(true);
    tap({140, 130});
    EXPECT_THAT(takeLog(), ElementsAre("turned:B", "faded:B", "turned:E", "faded:E"));
}

TEST_F(TouchTest, FocusKeepsATouchAndCancelsItForTheLoser)
{
    Rect& first = square(root);
    Rect& second = root.addRect({300, 300}, {10, 10});
    listen(first, "first");
    listen(second, "second");

    touches.press(0, {100, 100});
    touches.setFocus(first);
    // Far outside the square, which still gets the move because it has the focus.
    touches.move(0, {0, 0});
    // Moves are delivered with a frame, so one has to pass before the focus changes.
    wait(20ms);
    touches.setFocus(second);
    touches.release(0, {0, 0});
    // The focus ended with the release, so this tap finds nobody.
    tap({0, 0});
    EXPECT_THAT(log, ElementsAre("first:B", "first:M", "first:C", "second:E"));
}

TEST_F(TouchTest, MovesComeOncePerFrameAndFingerButAreNeverLost)
{
    listen(square(root), "a");
    touches.press(0, {100, 100});
    touches.press(1, {110, 100});
    EXPECT_THAT(takeLog(), ElementsAre("a:B")) << "multitouch is off";

    touches.setMultitouch(true);
    touches.press(1, {110, 100});
    wait(16ms);
    // Thirty moves within 15 ms reach the listener as two, one for each finger.
    for (int i = 1; i <= 15; ++i) {
        touches.move(0, {100, 100.0 + i});
        touches.move(1, {110, 100.0 + i});
        wait(1ms);
    }
    EXPECT_THAT(takeLog(), ElementsAre("a:B", "a:M", "a:M"));

    touches.release(0, {100, 60});
    // What was held back since the last frame is delivered before the end of the touch, not
    // dropped.
    EXPECT_THAT(takeLog(), ElementsAre("a:M", "a:M", "a:E"));
}

TEST_F(TouchTest, AListenerMayRemoveItsOwnGroup)
{
    listen(square(root), "behind");
    Group& dialog = root.addGroup();
    listen(dialog, "dialog");
    Rect& button = square(dialog);
    int notices = 0;
    button.onRemoved([&] { ++notices; });
    // A removed object's transition must not run on to its end.
    button.transitionTo({.x = 0, .onComplete = [] { FAIL(); }});
    button.addTouchListener([&](const TouchEvent&) {
        touches.setFocus(button);
        dialog.removeSelf();
        // The second removal must do nothing; `notices` would otherwise be 2.
        dialog.removeSelf();
        // The button is already off the stage here, but changing it must still work.
        button.setX(5);
        return true;
    });

    hold({100, 100}, 1s);
    EXPECT_EQ(notices, 1);
    EXPECT_THAT(log, IsEmpty()) << "the rest of the touch must not fall on what lay behind";
}

} // namespace
} // namespace kormela::ui
