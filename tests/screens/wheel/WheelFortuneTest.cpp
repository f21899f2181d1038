/*
 * Spins a prize wheel on a test stage and checks when a win is reported, how weights steer the
 * draw and which drags ask for a twist. The listener collects winning indexes in winners and
 * twistAsked raises swipes, so the tests judge the wheel by these two records.
 */
#include "screens/wheel/WheelFortune.h"

#include "fixtures/TestStage.h"

#include <gtest/gtest.h>

namespace kormela::wheel {
namespace {

struct WheelWidget : TestStage, testing::Test {
    WheelFortune& addWheel(const std::vector<int>& weights, bool fingerTwist)
    {
        auto& wheel = root.addWidget<WheelFortune>(
            ScreenGeometry::center, {.imageWheel = u"Images/wheel.png"_qs,
                                     .imageWheelCenter = u"Images/wheel_center.png"_qs,
                                     .imageWinSector = u"Images/wheel_sector_win.png"_qs,
                                     .countItems = static_cast<int>(weights.size()),
                                     .fingerTwist = fingerTwist,
                                     .listener = [this](const WheelFortune::Item& item) { winners << item.index; }});
        for (const int weight : weights)
            wheel.addTextItem({}, {}, {.weight = weight});
        wheel.twistAsked.connect(owner, [this] { ++swipes; });
        return wheel;
    }

    QList<int> winners;
    int swipes = 0;
};

TEST_F(WheelWidget, WindsUpWithoutAFingerAndDrawsByWeight)
{
    WheelFortune& wheel = addWheel({1, 0, 3}, false);
    wheel.stop();
    constexpr int SPINS = 80;
    for (int spin = 0; spin < SPINS; ++spin) {
        wheel.twist();
        // A win is due between 7.85 s and 8 s after the twist, so at this check the list holds
        // just the earlier spins.
        wait(7850ms);
        ASSERT_EQ(winners.size(), spin);
        wait(150ms);
    }
    // Indexes count from 1 here: index 2 has weight 0, and index 1 has weight 1 of 4, about 20 of
    // 80 spins.
    EXPECT_EQ(winners.count(2), 0);
    EXPECT_NEAR(winners.count(1), SPINS / 4.0, 10);

    wheel.twist();
    wait(3s);
    wheel.stop();
    wait(10s);
    EXPECT_EQ(winners.size(), SPINS);
}

TEST_F(WheelWidget, OnlyOneLongDownwardStrokeOverTheRightHalfCounts)
{
    WheelFortune& wheel = addWheel({1, 1}, true);
    // An upward stroke, one on the left half and one only 70 long must all be ignored.
    drag({240, 360}, {240, 200});
    drag({80, 200}, {80, 360});
    drag({240, 200}, {240, 270});
    EXPECT_EQ(swipes, 0);
    drag({240, 200}, {240, 360});
    drag({240, 200}, {240, 360});
    EXPECT_EQ(swipes, 1);

    wheel.removeSelf();
    addWheel({1, 1}, true).twist();
    // This wheel is already turning, so even a full stroke adds nothing to the count.
    drag({240, 200}, {240, 360});
    EXPECT_EQ(swipes, 1);
}

} // namespace
} // namespace kormela::wheel
