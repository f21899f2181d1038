/*
 * Checks with one probe pixel that a scrolling group paints children as they come onto the screen,
 * and that it follows colour changes and removals.
 */
#include "engine/display/ScrollingGroup.h"

#include "engine/display/Shapes.h"
#include "fixtures/TestStage.h"

#include <gtest/gtest.h>

namespace kormela::ui {
namespace {

TEST(ScrollingGroup, ShowsWhatScrollsInAndWhatChangedOnOrOffTheScreen)
{
    constexpr QPointF PROBE{50, 50};
    TestStage stage;
    const QRgb background = stage.colorAt(PROBE);
    auto& group = stage.root.add<ScrollingGroup>();
    Rect& near = group.addRect({0, 0, TOP_LEFT}, {100, 100}, {1, 0, 0});
    group.addRect({0, 700, TOP_LEFT}, {100, 100}, {0, 1, 0});
    EXPECT_EQ(stage.colorAt(PROBE), qRgb(255, 0, 0));

    // At -300 the probe looks at 350 in the group, between the squares; at -700 it looks at 750,
    // inside the green one.
    for (const double y : {-300, -700}) {
        group.setY(y);
        EXPECT_EQ(stage.colorAt(PROBE), y == -700 ? qRgb(0, 255, 0) : background);
    }
    // Changed while off the screen, so the new colour must show after scrolling back.
    near.setFillColor({0, 0, 1});
    group.setY(0);
    EXPECT_EQ(stage.colorAt(PROBE), qRgb(0, 0, 255));
    near.removeSelf();
    EXPECT_EQ(stage.colorAt(PROBE), background);
}

} // namespace
} // namespace kormela::ui
