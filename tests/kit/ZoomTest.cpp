/*
 * Zooms and pans a group holding one sheet by touches and wheel steps, and checks its scale,
 * anchor and edges. The fixture places the group in the middle and activates the zoom with a
 * listener that records the phases passed out to the game. Scale and anchor belong to the group
 * and carry over from one gesture to the next, so the steps within a test build on each other and
 * cannot be reordered.
 */
#include "fixtures/TestStage.h"
#include "kit/zoom/ZoomGridBordersController.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

constexpr double THRESHOLD = 11;
constexpr QPointF MIDDLE = ScreenGeometry::center;

struct ZoomTest : testing::Test, TestStage {
    void activate(const ZoomOptions& options)
    {
        sheet.setSize({400, 700});
        group.setPosition(MIDDLE);
        zoom.activateZoom(group, listener(), options);
    }
    void fit(QSizeF size)
    {
        sheet.setSize(size);
        ZoomGridBordersController::activateZoom(zoom, group, listener(), {CONTENT_WIDTH, CONTENT_HEIGHT});
    }
    Zoom::Listener listener()
    {
        return [this](const ui::TouchEvent& event, bool) { passedOut.push_back(event.phase); };
    }
    /// In one step.
    double scaleAfterPinch(double factor)
    {
        const QPointF reach(20, 0);
        display.touches().press(0, MIDDLE - reach);
        display.touches().press(1, MIDDLE + reach);
        // The fingers start 40 apart. Moving one to 20 * (2 * factor - 1) makes that 40 * factor:
        // for 1.4 it goes to 36, which is 56 from the other.
        display.touches().move(1, MIDDLE + reach * (2 * factor - 1));
        display.touches().release(0, MIDDLE - reach);
        display.touches().release(1, MIDDLE + reach * (2 * factor - 1));
        return group.xScale();
    }

    ui::Group& group = root.addGroup();
    ui::Rect& sheet = group.addRect({0, 0}, {1, 1});
    Zoom zoom{THRESHOLD};
    std::vector<ui::TouchPhase> passedOut;
};

TEST_F(ZoomTest, FitsTheGroupWithoutEnlargingIt)
{
    // The tighter side decides: 320 / 1248 is less than 569 / 1632, and 1138 in height needs 0.5.
    // The small sheet would fit at more than 1 and stays at 1.
    for (const auto& [size, scale] :
         {std::pair{QSizeF(1248, 1632), 320.0 / 1248}, {{320, 1138}, 0.5}, {{100, 100}, 1}}) {
        fit(size);
        EXPECT_DOUBLE_EQ(group.xScale(), scale);
        EXPECT_EQ(group.contentBounds().center(), MIDDLE);
    }
}

TEST_F(ZoomTest, PansOnlyBeyondTheThresholdAndThenFollowsTheFinger)
{
    activate({.isZoomMode = true});
    const QPointF corner = group.contentBounds().topLeft();
    // Each direction stays below 11, although the straight distance is about 14. The moves are
    // withheld from the listener, which sees just the start and the end.
    drag(MIDDLE, MIDDLE + QPointF(10, 10));
    EXPECT_EQ(group.contentBounds().topLeft(), corner);
    EXPECT_EQ(passedOut, (std::vector{ui::TouchPhase::Began, ui::TouchPhase::Ended}));

    // The touch before has ended the mode, as the scale was the smallest, so it must be switched
    // on again.
    zoom.setZoomMode(true);
    drag(MIDDLE, MIDDLE + QPointF(20, -30));
    // The way up to the threshold is not lost: the group moves by the full distance of the finger.
    EXPECT_EQ(group.contentBounds().topLeft(), corner + QPointF(20, -30));

    EXPECT_FALSE(zoom.isZoomMode()) << "it ends with the last touch at the smallest scale";
    drag(MIDDLE, MIDDLE + QPointF(-20, 30));
    EXPECT_EQ(group.contentBounds().topLeft(), corner + QPointF(20, -30));
}

TEST_F(ZoomTest, StopsEveryEdgeAtItsBarWhateverTheSizeOfTheGroup)
{
    constexpr double TOP = 100;
    constexpr double BOTTOM = CONTENT_HEIGHT - 70;
    // Smaller than the room between the bars, larger than that, exactly as high as the screen, and larger still.
    for (const double height : {200.0, 500.0, CONTENT_HEIGHT, 900.0}) {
        sheet.setSize({CONTENT_WIDTH, height});
        group.setPosition(MIDDLE);
        zoom.activateZoom(group, {});
        ZoomGridBordersController::setZoomBorder(zoom, {0, TOP, 0, CONTENT_HEIGHT - BOTTOM});

        // Far outside the usual 0 to 1, so the group is pushed against its limit. The room is 100
        // to 499: a height of 200 stops with its top at 299, one of 500 with its top at 100.
        zoom.setAnchor({-5, -5});
        EXPECT_NEAR(group.contentBounds().top(), std::max(TOP, BOTTOM - height), 1e-6) << height;
        zoom.setAnchor({5, 5});
        EXPECT_NEAR(group.contentBounds().bottom(), std::min(BOTTOM, TOP + height), 1e-6) << height;
        EXPECT_NEAR(group.contentBounds().left(), 0, 1e-6);
    }
}

TEST_F(ZoomTest, APinchSettlesOnTheAllowedScales)
{
    activate({});
    EXPECT_DOUBLE_EQ(scaleAfterPinch(1.2), 1);
    EXPECT_DOUBLE_EQ(scaleAfterPinch(1.4), 1.5);
    // Starts from the scale the last pinch left, 1.5 * 2. The next would give 6 and changes
    // nothing, although the wheel can reach 4.
    EXPECT_DOUBLE_EQ(scaleAfterPinch(2), 3);
    EXPECT_DOUBLE_EQ(scaleAfterPinch(2), 3) << "beyond the largest scale";

    zoom.setAnchor({0.25, 0.75});
    EXPECT_DOUBLE_EQ(scaleAfterPinch(2.0 / 3), 2);
    // The anchor nears the centre as the scale nears 1: the distance of 0.25 shrinks by (2 - 1) /
    // (3 - 1) to 0.125. At scale 1 nothing of it is left.
    EXPECT_EQ(group.anchor(), QPointF(0.375, 0.625));
    EXPECT_DOUBLE_EQ(scaleAfterPinch(0.6), 1);
    EXPECT_EQ(group.anchor(), ui::CENTER);

    pinch(MIDDLE, 2);
    EXPECT_DOUBLE_EQ(group.xScale(), 2) << "both fingers move in every frame";
}

TEST_F(ZoomTest, TheWheelZoomsOnThePointUnderThePointerWithinTheLimits)
{
    activate({});
    const QPointF pointer(60, 150);
    // Remembered in the group's own coordinates, so the same spot can be looked up again after the
    // scale has changed.
    const QPointF spot = group.contentToLocal(pointer);
    // Far more steps than needed, so the scale stops at its limit of 4, and the spot must stay
    // under the pointer even so.
    turnWheel(pointer, 100);
    EXPECT_DOUBLE_EQ(group.xScale(), 4);
    EXPECT_EQ(group.localToContent(spot), pointer);

    turnWheel(pointer, -100);
    EXPECT_DOUBLE_EQ(group.xScale(), 1);
    EXPECT_EQ(group.anchor(), ui::CENTER);
}

TEST_F(ZoomTest, ForgetsATouchWhoseEndWentElsewhere)
{
    activate({.isZoomMode = true});
    display.touches().press(0, MIDDLE);
    // Lies over the group when the finger lifts, so the zoom is not told of that end.
    ui::Rect& cover = root.addBackdrop(WHITE);
    display.touches().release(0, MIDDLE);
    cover.removeSelf();

    // If the earlier touch still counted, this finger would be the second of a pinch. It must pan
    // by its own 30 instead.
    drag(MIDDLE + QPointF(30, 0), MIDDLE + QPointF(60, 0));
    EXPECT_DOUBLE_EQ(group.xScale(), 1);
    EXPECT_NEAR(group.contentBounds().center().x(), MIDDLE.x() + 30, 1e-6);
}

TEST_F(ZoomTest, CanBeLimitedSwitchedOffAndRemoved)
{
    activate({.isZoomMode = true, .disableSingleTouchZoomMode = true});
    drag(MIDDLE, MIDDLE + QPointF(30, 0));
    EXPECT_EQ(group.anchor(), ui::CENTER);

    zoom.setEnableZoom(false);
    // The pinch is ignored while switched off, and the same one works after switching on again.
    EXPECT_DOUBLE_EQ(scaleAfterPinch(2), 1);
    zoom.setEnableZoom(true);
    EXPECT_DOUBLE_EQ(scaleAfterPinch(2), 2);

    zoom.removeZoom();
    passedOut.clear();
    // After removal neither the wheel nor a pinch changes the scale of 2, and no touch is passed
    // out.
    turnWheel(MIDDLE, 1);
    EXPECT_DOUBLE_EQ(scaleAfterPinch(1.5), 2);
    EXPECT_TRUE(passedOut.empty());
}

} // namespace
} // namespace kormela
