/*
 * Checks the bar at the top of a screen: its size, its touches, its background and the things
 * placed on it. Each test adds an ActionBar to the root of a TestStage, then taps, waits or reads
 * pixels. Positions are taken from the safe area, because the bar starts at its upper left corner
 * and not at that of the screen.
 */
#include "kit/ActionBar.h"

#include "fixtures/TestStage.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

struct ActionBarTest : testing::Test, TestStage {
    ActionBarTest() : TestStage({1080, 2340}) {}

    // Can read display because the TestStage base is built before the members.
    const QRectF safe = display.screen().safeRect();
    int presses = 0;
    const std::function<void()> count = [this] { ++presses; };
};

TEST_F(ActionBarTest, KeepsTouchesFromTheScreenUntilItIsCleaned)
{
    int beneath = 0;
    root.addBackdrop(BLACK).onRelease([&] { ++beneath; });
    auto& bar = root.add<ActionBar>();
    // Forty wide letters do not fit the bar, so the title has to be fitted to stay inside the safe
    // area.
    const ui::Text& title = bar.addBackAndTitle({.text = QString(40, u'Ш')}, count);
    EXPECT_EQ(bar.contentBounds(), QRectF(safe.topLeft(), QSizeF(safe.width(), 46)));
    EXPECT_LT(title.contentBounds().right(), safe.right());

    tap(safe.topLeft() + QPointF(45, 45));
    // The back button is 46 units wide: 45 hits it, 47 hits the bare bar, which must swallow the
    // touch rather than pass it to the backdrop.
    tap(safe.topLeft() + QPointF(47, 45));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(beneath, 0);

    bar.clean();
    tap(safe.topLeft() + QPointF(45, 45));
    EXPECT_EQ(beneath, 1);
}

TEST_F(ActionBarTest, AButtonAddedWithoutTheNetworkOnlyEverExplainsItself)
{
    auto& bar = root.add<ActionBar>();
    const auto& online = bar.addButton(0, ActionBar::imagesOf(u"menu"_qs), networkConnection, nativeUi, count);
    // The state of the network counts at the moment a button is added: this one keeps showing its
    // alert even after the connection is back.
    networkConnection.isUp = false;
    const auto& offline = bar.addButton(46, ActionBar::imagesOf(u"rating"_qs), networkConnection, nativeUi, count);
    networkConnection.isUp = true;

    tap(offline.contentBounds().center());
    EXPECT_EQ(presses, 0);
    tap(online.contentBounds().center());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(nativeUi.alerts.size(), 1U);
}

TEST_F(ActionBarTest, APictureReplacesThePanelAndTheShadowNeedsBothItsOptions)
{
    root.addBackdrop(WHITE);
    const QString picture = u"Images/Win/background-best.png"_qs;
    const ui::ImageSheet sheet(picture, {2, 1}, {1, 1}, 2);
    const QPointF onPanel(safe.right() - 2, safe.top() + 2);
    // The panel ends at 46 and the shadow at 50, so 48 lies in the middle of the shadow.
    const QPointF onShadow(safe.right() - 2, safe.top() + 48);

    root.add<ActionBar>(ActionBar::Options{.color = BLACK, .backGroundImg = picture, .spriteSheet = sheet});
    // The picture is bluish there; a panel painted in the given black would fail this.
    EXPECT_GT(qBlue(colorAt(onPanel)), qRed(colorAt(onPanel)) + 50);
    EXPECT_EQ(colorAt(onShadow), qRgb(255, 255, 255));

    const auto& bar = root.add<ActionBar>(ActionBar::Options{.spriteSheet = sheet, .frameShadow = 1});
    EXPECT_EQ(bar.contentBounds(), QRectF(safe.topLeft(), QSizeF(safe.width(), 50)));
    EXPECT_NE(colorAt(onShadow), qRgb(255, 255, 255));
}

TEST_F(ActionBarTest, ABlinkEndsOpaque)
{
    ui::Text& counter = root.add<ActionBar>().addDynamicText(u"5"_qs, 100, {});
    ActionBar::blink(counter);
    wait(590ms);
    EXPECT_LT(counter.alpha(), 0.2);
    wait(1s);
    EXPECT_EQ(counter.alpha(), 1);
}

TEST_F(ActionBarTest, TheMascotIsAsHighAsTheBarAndLoops)
{
    auto& bar = root.add<ActionBar>();
    const ui::Sprite& mascot = bar.addImage(u"persons.png"_qs, {}, 200);
    // The right edge is at 200 and the picture is 46 wide, hence 200 - 46 = 154.
    EXPECT_EQ(mascot.bounds(), QRectF(154, 0, 46, 46));
    EXPECT_EQ(mascot.sequence(), u"anim_1"_qs);
    wait(1600ms);
    EXPECT_EQ(mascot.frame(), 9);
    // Frame 9 gives way to frame 1, so the sequence begins again by itself.
    wait(150ms);
    EXPECT_EQ(mascot.frame(), 1);
}

} // namespace
} // namespace kormela
