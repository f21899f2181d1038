/*
 * Checks small helpers one by one: going back through scenes, reporting shown scenes, finding a
 * file in the device's language, escaping text and choosing plural forms. The back stack learns of
 * a scene when addCurrentScene() is called after the navigator has moved, so enter() does both in
 * that order. The observer is tried on a scene manager with empty scenes, and the file lookup on
 * files written by the test itself.
 */
#include "engine/scenes/SceneManager.h"
#include "fixtures/FakeNavigator.h"
#include "fixtures/TestStage.h"
#include "kit/spare/BackStack.h"
#include "kit/spare/ConjugatorNumbers.h"
#include "kit/spare/MultiLanguage.h"
#include "kit/spare/SceneShowObserver.h"
#include "kit/spare/String.h"
#include "platform/LegacyFileSystem.h"

#include <gtest/gtest.h>

namespace kormela::spare {
namespace {

struct SpareBackStack : testing::Test, TestPlatform {
    void enter(const QString& scene)
    {
        navigator.scene = scene;
        stack.addCurrentScene();
    }
    bool press(const QString& keyName, KeyEvent::Phase phase = KeyEvent::Phase::Down)
    {
        // The stack answers through the event, so the same object is read after the call.
        KeyEvent event{keyName, phase};
        stack.onKeyEvent(event);
        return event.isConsumed;
    }

    FakeNavigator navigator;
    BackStack stack{navigator, device};
};

TEST_F(SpareBackStack, WalksBackAndEndsOnTheHomeScreen)
{
    struct PageParams {
        int page = 0;
        bool isBack = false;
    };
    // The second c adds no entry, which leaves a b c d e. Less two, the way back leads to b and
    // then to a.
    for (const char* scene : {"a", "b", "c", "c", "d", "e"})
        enter(QString::fromLatin1(scene));
    stack.removeFromStack(2);
    // These parameters go with the next step back and have their isBack set on the way. The step
    // after it carries plain BackParams.
    stack.addBackParams(PageParams{.page = 7});
    stack.setHomeScreen(u"home"_qs);

    EXPECT_TRUE(stack.goBackScene());
    EXPECT_EQ(navigator.scene, u"b"_qs);
    EXPECT_EQ(navigator.params<PageParams>().page, 7);
    EXPECT_TRUE(navigator.params<PageParams>().isBack);
    EXPECT_TRUE(stack.goBackScene());
    EXPECT_TRUE(navigator.params<BackParams>().isBack);

    // With nothing left to go back to, the home screen is opened and the result is still false.
    EXPECT_FALSE(stack.goBackScene());
    EXPECT_EQ(navigator.scene, u"home"_qs);
    // Emptied so that a further navigation would show up as new parameters.
    navigator.options = {};
    stack.removeFromStack(5);
    EXPECT_FALSE(stack.goBackScene());
    EXPECT_FALSE(navigator.options.params.has_value()) << "the home screen is not opened over itself";
}

TEST_F(SpareBackStack, TheKeyGoesToTheOverlayThenTheListenerThenTheStack)
{
    enter(u"a"_qs);
    enter(u"b"_qs);
    navigator.overlay = u"dialog"_qs;
    QStringList asked;
    // The old value of asked gives the answer: empty on the first call, so true, and the stack
    // stays put; filled on the second, so false, and the stack goes back.
    stack.setEventListener([&](const QStringList& stackScenes) { return std::exchange(asked, stackScenes).isEmpty(); });

    EXPECT_FALSE(press(u"b"_qs) || press(u"back"_qs, KeyEvent::Phase::Up));
    EXPECT_TRUE(press(u"back"_qs));
    // The overlay has used up the key, so the listener has not been asked yet.
    EXPECT_TRUE(navigator.overlay.isEmpty() && asked.isEmpty());
    EXPECT_TRUE(press(u"back"_qs));
    EXPECT_EQ(asked, (QStringList{u"a"_qs, u"b"_qs}));
    EXPECT_EQ(navigator.scene, u"b"_qs);

    device.details.platform = PlatformKind::Simulator;
    EXPECT_FALSE(press(u"back"_qs));
    EXPECT_TRUE(press(u"и"_qs));
    EXPECT_EQ(navigator.scene, u"a"_qs);
}

TEST(SpareSceneShowObserver, TellsOfBothPhasesOfEveryShow)
{
    struct Blank final : ui::Scene<> {
        void create(const ui::NoParams&) override {}
    };
    constexpr ui::Route<> first{"first"}, second{"second"};
    TestStage test;
    ui::SceneManager scenes(test.display);
    for (const auto route : {first, second})
        scenes.add(route, [] { return std::make_unique<Blank>(); });
    SceneShowObserver observer(scenes);
    QString told;
    observer.setShowSceneListener([&](ui::Phase phase) { told += phase == ui::Phase::Did ? u's' : u'?'; });
    observer.setShowOverlayListener([&](ui::Phase) { told += u'o'; });

    scenes.gotoScene(first);
    scenes.showOverlay(second);
    scenes.gotoScene(first);
    // Two letters for each show: the listener is called twice and gets Did both times, as another
    // phase would leave a question mark.
    EXPECT_EQ(std::exchange(told, {}), u"ssooss"_qs);

    // Silences the next show, that of second, while the return to first is told again.
    observer.removeSceneListener();
    scenes.gotoScene(second);
    EXPECT_EQ(told, QString());
    scenes.gotoScene(first);
    EXPECT_EQ(told, u"ss"_qs);
}

TEST(SpareMultiLanguage, PrefersTheVariantInTheDevicesLanguage)
{
    TestPlatform phone;
    const legacy::FileSystem files(phone.files);
    const MultiLanguage languages(files, phone.device);
    for (const QString& name : {u"help.v2-ru.png.clg"_qs, u"help-en.png.clg"_qs, u"notes-ru.clg"_qs})
        phone.files.saveToFile({name}, "x");

    // The language goes before the last dot and .clg after the extension.
    EXPECT_EQ(languages.getPathFile(u"help.v2.png"_qs, Folder::Documents), u"help.v2-ru.png.clg"_qs);
    EXPECT_EQ(languages.getPathFile(u"help.v2.png"_qs), u"help.v2.png"_qs);
    // One name has a variant in another language only, the other has no extension; both come back
    // unchanged.
    for (const QString& name : {u"help.png"_qs, u"notes"_qs})
        EXPECT_EQ(languages.getPathFile(name, Folder::Documents), name);
}

TEST(SpareTexts, AreEscapedAndCounted)
{
    // In a pattern the listed signs get a % in front, while the letter, the brace and the
    // backslash stay. In a replacement just the % is doubled.
    EXPECT_EQ(String::escapePattern(u"я%^$().[]*+-?{\\"_qs), u"я%%%^%$%(%)%.%[%]%*%+%-%?{\\"_qs);
    EXPECT_EQ(String::escapeReplace(u"5% (%1)"_qs), u"5%% (%%1)"_qs);

    const PluralForms forms{u"день"_qs, u"дня"_qs, u"дней"_qs};
    // The number in front of the space is passed in and the whole text must come out: 1 takes the
    // first form, 2 and 4 the second, 0 and 5 the third.
    for (const QString& text : {u"0 дней"_qs, u"1 день"_qs, u"2 дня"_qs, u"4 дня"_qs, u"5 дней"_qs, u"21 дней"_qs})
        EXPECT_EQ(conjugatorNumbers::getStringCountItems(text.section(u' ', 0, 0).toInt(), forms), text);
}

} // namespace
} // namespace kormela::spare
