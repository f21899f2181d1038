#include "fixtures/TestServices.h"
#include "kit/routes/CatalogueRoutes.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

// Hides at once, without an animation, and starts out as shown.
struct FakePanel final : SideMenuPanel {
    bool isShown() const override { return isOut; }
    void show() override { isOut = true; }
    void hide() override { isOut = false; }
    void takeTouch() override {}

    bool isOut = true;
};

struct BackEventTest : testing::Test, TestServices {
    BackEventTest() { services.backEvent.installKeyHandler(loop); }

    void enter(const QString& scene, const std::optional<ui::SceneOptions>& backOptions = {})
    {
        // The scene is set first because addToStack() is given only the options and not the
        // scene's name.
        navigator.scene = scene;
        services.backEvent.addToStack(backOptions);
    }
    bool press(const QString& key = u"back"_qs)
    {
        KeyEvent down{key, KeyEvent::Phase::Down};
        KeyEvent up{key, KeyEvent::Phase::Up};
        loop.key.emit(down);
        loop.key.emit(up);
        // A key counts as handled only if both its phases were consumed.
        return down.isConsumed && up.isConsumed;
    }
};

TEST_F(BackEventTest, ClosesOneThingAtATimeThenAsksToExit)
{
    FakePanel menu;
    FakePanel keyboard;
    // The order of the list is the order of closing: the menu goes before the keyboard.
    services.panels = {{menu, owner}, {keyboard, owner}};
    enter(routes::home);
    navigator.overlay = u"Filter"_qs;

    press();
    EXPECT_TRUE(!menu.isOut && keyboard.isOut);
    press();
    EXPECT_TRUE(!keyboard.isOut && !navigator.overlay.isEmpty());
    press(u"b"_qs);
    EXPECT_TRUE(navigator.overlay.isEmpty() && nativeUi.alerts.empty());

    press();
    // The second choice declines and the first one exits.
    nativeUi.choose(1);
    EXPECT_FALSE(device.isExitRequested);
    nativeUi.choose(0);
    EXPECT_TRUE(device.isExitRequested);
}

TEST_F(BackEventTest, TwoQuickPressesLeaveOneSceneAndHandOnItsOptions)
{
    enter(routes::home);
    enter(u"puzzle"_qs, ui::SceneOptions{.params = HomeParams{7}});
    enter(u"shop"_qs);
    // Entering the same scene twice must not need two steps back: from here the way leads to the
    // puzzle.
    enter(u"shop"_qs);

    press();
    // This press and the direct call arrive while the first change is pending, so they must not go
    // further back.
    press();
    services.backEvent.toPrevScene();
    ASSERT_TRUE(navigator.finishWait());
    EXPECT_EQ(navigator.scene, u"puzzle"_qs);

    // The options given on entering the puzzle are meant for the return to the scene before it, so
    // home receives the 7.
    press();
    navigator.finishWait();
    EXPECT_EQ(navigator.params<HomeParams>().scanword_id, 7);
}

TEST_F(BackEventTest, AnEmptyStackEndsAtHomeAndIosHasNoBackKey)
{
    enter(u"shop"_qs);
    EXPECT_FALSE(press(u"c"_qs));
    device.details.platform = PlatformKind::Ios;
    EXPECT_FALSE(press());

    services.backEvent.toPrevScene();
    navigator.finishWait();
    EXPECT_EQ(navigator.scene, u"home"_qs);
}

} // namespace
} // namespace kormela
