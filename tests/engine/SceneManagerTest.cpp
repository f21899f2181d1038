/*
 * Checks the order in which the scene manager takes scenes and overlays through their phases. Each
 * route builds a `Probe`, which writes its phases, taps and timer to the fixture's log and can run
 * a hook at any of them. The fixture starts in scene "a" with an empty log; a test then changes
 * scenes, perhaps from within a hook, and compares the whole log as one string.
 */
#include "engine/scenes/SceneManager.h"

#include "fixtures/TestStage.h"

#include <gtest/gtest.h>

namespace kormela::ui {
namespace {

constexpr Route<int> A{"a"}, B{"b"}, OVERLAY{"o"};

struct SceneManagerTest : testing::Test, TestStage {
    /// Logs its phases, and runs the hook that the test has set for one.
    struct Probe : Scene<int> {
        Probe(SceneManagerTest& owner, QString sceneName) : test(owner), name(std::move(sceneName)) {}

        void create(const int& number) override
        {
            view().addRect({50, 50}, {100, 100}).onRelease([this] { note(u"tap"_qs); });
            // The timer is tied to the scene, so it must fall silent once the scene is destroyed.
            test.clock.after(*this, 10s, [this] { note(u"timer"_qs); });
            note(u"create%1"_qs.arg(number));
        }
        void show(Phase phase) override { note(phase == Phase::Will ? u"willShow"_qs : u"didShow"_qs); }
        void hide(Phase phase) override { note(phase == Phase::Will ? u"willHide"_qs : u"didHide"_qs); }
        void destroy() override { note(u"destroy"_qs); }

        void note(const QString& what)
        {
            // `take` removes the hook before it runs, so it runs once even if it leads back here.
            // The entry is logged afterwards: what the hook causes stands before it, and a hook
            // that throws keeps it out of the log.
            if (const auto hook = test.hooks.take(name + u'.' + what))
                hook();
            test.log << name + u'.' + what;
        }

        SceneManagerTest& test;
        QString name;
    };

    SceneManagerTest()
    {
        for (const auto route : {A, B, OVERLAY})
            scenes.add(route, [this, route] { return std::make_unique<Probe>(*this, route); });
        // Scene "a" is built here, so no test sees an "a.create".
        scenes.gotoScene(A, 1);
        log.clear();
    }
    QString takeLog() { return std::exchange(log, {}).join(u' '); }

    QStringList log;
    QMap<QString, std::function<void()>> hooks;
    // Declared last and so destroyed first, while the log and the hooks that its scenes use still
    // exist.
    SceneManager scenes{display};
};

TEST_F(SceneManagerTest, ScenesStayBuiltUntilRemovedAndOverlaysDoNot)
{
    scenes.showOverlay(OVERLAY, 5);
    scenes.gotoScene(B, 2);
    EXPECT_EQ(takeLog(), u"o.create5 o.willShow o.didShow o.willHide o.didHide o.destroy "
                         "a.willHide a.didHide b.create2 b.willShow b.didShow"_qs);

    scenes.gotoScene(A, 3);
    scenes.removeScene(B);
    // Long enough for every timer of 10 s, yet only that of "a" is logged, as the other two scenes
    // are gone.
    wait(1min);
    EXPECT_EQ(takeLog(), u"b.willHide b.didHide a.willShow a.didShow b.destroy a.timer"_qs);
}

TEST_F(SceneManagerTest, AModalOverlayShieldsTheSceneAndTakesNoTouchWhileItFades)
{
    scenes.showOverlay(OVERLAY, 0, fade());
    tap({50, 50});
    wait(400ms);
    tap({50, 50});
    scenes.hideOverlay(fade());
    // A second call during the fade must not hide the overlay twice or end the fade early.
    scenes.hideOverlay(fade());
    // This tap reaches neither the fading overlay nor the scene behind it; the log holds one tap
    // for each.
    tap({50, 50});
    EXPECT_EQ(scenes.currentOverlay(), u"o"_qs);
    wait(400ms);
    tap({50, 50});
    EXPECT_EQ(takeLog(), u"o.create0 o.willShow o.didShow o.tap o.willHide o.didHide o.destroy a.tap"_qs);
}

TEST_F(SceneManagerTest, AChangeInTheMiddleOfAnotherSkipsNoPhase)
{
    scenes.gotoScene(B, 0, fade());
    hooks[u"a.willShow"_qs] = [this] { scenes.showOverlay(OVERLAY); };
    // The fade to "b" is still under way. Its scene must nevertheless get both show phases before
    // it is hidden, and the overlay that the hook asks for has to wait until "a" has finished
    // showing.
    scenes.gotoScene(A);
    EXPECT_EQ(takeLog(), u"a.willHide a.didHide b.create0 b.willShow b.didShow b.willHide b.didHide "
                         "a.willShow a.didShow o.create0 o.willShow o.didShow"_qs);
}

TEST_F(SceneManagerTest, AListenerMayRemoveItsOwnSceneAndAFailingPhaseBlocksNothing)
{
    hooks[u"a.tap"_qs] = [this] {
        scenes.removeScene(A);
        scenes.gotoScene(B);
    };
    // The throw keeps "b.create0" out of the log, but the show phases still follow and the error
    // ends up in `errors`.
    hooks[u"b.create0"_qs] = [] { throw Error(u"boom"_qs); };
    tap({50, 50});
    EXPECT_EQ(takeLog(), u"a.willHide a.didHide a.destroy b.willShow b.didShow a.tap"_qs);
    EXPECT_EQ(std::exchange(errors, {}), QStringList{u"boom"_qs});
}

} // namespace
} // namespace kormela::ui
