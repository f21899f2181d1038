/*
 * Drives the windows shown after a solved puzzle through taps and typed text, and reads the
 * outcome from the display, the storage and the waiting requests. A test either starts the whole
 * chain through `flow` or opens a single window with `open`; the two differ in who sends the poll.
 * Time moves only when a test calls `wait`, so animations and delayed answers happen at chosen
 * moments. Leaving the puzzle is observed through `navigator.finishWait()`.
 */
#include "app/scenes/Scenes.h"
#include "drive/Gestures.h"
#include "engine/Display.h"
#include "engine/scenes/SceneManager.h"
#include "fixtures/TestServices.h"
#include "screens/win/Rays.h"
#include "screens/win/WinStep.h"
#include "support/TestCatalog.h"
#include "support/TestPuzzle.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kormela::win {
namespace {

const QString NEXT = u"ДАЛЕЕ"_qs;
const QString SKIP = u"ПРОПУСТИТЬ"_qs;
const QString EMPTY_STAR = u"Images/star_mark-over.png"_qs;
const QString FILLED_STAR = u"Images/star_mark-default.png"_qs;
const QString RADIO = u"Images/Win/radio_buttons_sheet.png"_qs;
constexpr QPointF COMMENT_BOX{160, 332};

/// The real windows on a stage of their own. Leaving the puzzle screen shows in the fake navigator.
struct WinSteps : testing::Test, TestServices, Gestures {
    // The fields below are already built when this body runs, so the windows are registered before
    // the catalogue has content. They need it only once a test opens one.
    WinSteps()
    {
        createTestCatalog(services.catalog, files, 2);
        writePuzzle(files, {u"1/1/"_qs});
    }

    // The gestures reach the stage and the clock through these two overrides, so a wait inside a
    // gesture also moves the fake clock and costs no real time.
    ui::Stage& stage() final { return display; }
    void wait(Milliseconds duration) final { clock.advance(duration); }

    void open(ui::Route<WinStepParams> route, const WinStepParams& params = {.puzzle = {.scanword_id = 1}})
    {
        scenes.showOverlay(route, params);
    }
    // The pause lets the change of windows finish, so that the next tap lands in the new window
    // and not in the one that is leaving.
    void press(const QString& label)
    {
        tapText(label);
        wait(350ms);
    }
    // Keeps the order in which `images()` reports them, which is why tests can pick a star or a
    // radio button by its index.
    std::vector<Sighting> imagesNamed(const QString& name)
    {
        auto found = images();
        std::erase_if(found, [&](const Sighting& image) { return image.name != name; });
        return found;
    }
    void signIn() { services.user = {.id = u"7"_qs, .hash = u"token"_qs}; }
    // Counts the unanswered requests whose text contains `part`; a request that has been answered
    // or cancelled no longer counts.
    qsizetype requests(const QString& part) const { return http.waiting().filter(part).size(); }

    // The order of these three matters: the scenes refer to the display and the flow is registered
    // with the scenes, and they are destroyed in reverse.
    ui::Stage display{loop, clock, files, ScreenGeometry::of(device.info())};
    ui::SceneManager scenes{display};
    std::shared_ptr<WinFlow> flow = addWinScenes(scenes, services);
};

TEST_F(WinSteps, EachChainBeginsAfreshAndASkippedPollSendsNothing)
{
    // Russian takes the singular after 21 and another form after 3. The second round also shows
    // that the answer chosen in the first one is forgotten, because the poll again reports that
    // nothing is chosen.
    for (const auto& [reward, noun] : {std::pair{21, u"ПОДСКАЗКА"_qs}, {3, u"ПОДСКАЗКИ"_qs}}) {
        flow->init({.scanword_id = 1, .winReward = reward});
        wait(350ms);
        EXPECT_TRUE(seesText(QString::number(reward)) && seesText(noun));
        press(u"ОК"_qs);
        press(NEXT);
        press(NEXT);
        EXPECT_TRUE(seesText(u"НЕ"_qs)) << "nothing is chosen yet";
        tapImage(RADIO);
        press(NEXT);
        EXPECT_TRUE(seesText(u"ИНТЕРЕСНЫЙ"_qs) && !seesText(u"НЕ"_qs));
        tapImage(RADIO);
        // An answer is chosen at this point, yet skipping must discard it: the puzzle is left and
        // no request is waiting after both rounds.
        press(SKIP);
        EXPECT_TRUE(navigator.finishWait());
    }
    EXPECT_EQ(http.waiting(), QStringList());
}

TEST_F(WinSteps, WithoutAnAccountAMarkAndACommentOnlyAskToSignIn)
{
    open(routes::WinMarkAndComment);
    tapImage(EMPTY_STAR);
    EXPECT_FALSE(seesImage(FILLED_STAR));
    // Answers the alert raised by the star with its first button, after which the window can be
    // used again.
    nativeUi.choose(0);
    tap(COMMENT_BOX);
    type(u" "_qs);
    wait(350ms);
    press(NEXT);
    // One alert came from the star and one from the comment, for which a single space was enough.
    // The puzzle screen has not been left.
    ASSERT_EQ(nativeUi.alerts.size(), 2U);
    EXPECT_EQ(nativeUi.alerts[1].text, u"Авторизуйтесь, чтобы сохранить комментарий"_qs);
    EXPECT_FALSE(navigator.finishWait());
    scenes.hideOverlay();
    EXPECT_EQ(http.waiting(), QStringList());

    // The second alert is still open although its window is hidden. Its other button starts the
    // sign-in.
    nativeUi.choose(1);
    wait(5s);
    EXPECT_EQ(requests(u"gpgs"_qs), 1) << "the sign-in outlives the window";
}

TEST_F(WinSteps, TheLastMarkIsSentOnceAndALateAverageReachesItsOwnPuzzle)
{
    signIn();
    open(routes::WinMarkAndComment);
    // The positions are taken before the first tap, because a filled star has another image name
    // and would shift the indexes of the rest.
    const auto stars = imagesNamed(EMPTY_STAR);
    tap(stars.at(3).center);
    // Marks go down as well as up: the fourth star and then the second leave two filled, and the 2
    // is what gets sent.
    tap(stars.at(1).center);
    EXPECT_EQ(imagesNamed(FILLED_STAR).size(), 2U);

    // Opening a window for another puzzle closes the first one, and that is when its mark goes
    // out. The second window is hidden untouched and adds no request.
    open(routes::WinMarkAndComment, {.puzzle = {.scanword_id = 2}});
    scenes.hideOverlay();
    EXPECT_EQ(requests(u"set/mark"_qs), 1);
    EXPECT_EQ(requests(u"set/comment"_qs), 0);
    // The answer arrives when both windows are gone. It must be stored under the puzzle it was
    // asked for, not the one opened last.
    http.answer(u"scanword_id=1&mark=2"_qs, R"({"averageMark": 3.5})");
    wait(20ms);
    EXPECT_EQ(services.storage.getScanwordDataById(1).value().mark, 3.5);
    EXPECT_EQ(services.storage.getScanwordDataById(2).value().mark, std::nullopt);
}

TEST_F(WinSteps, TimesKeepAllTheirHours)
{
    // 360061 seconds are 100 hours, 1 minute and 1 second, so the hours may not wrap at 24 or be
    // cut to two digits. 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    for (const auto& [id, time] : {std::pair{1, 360061s}, {2, 3725s}}) {
        services.storage.saveSolvingTime(id, time);
        services.storage.setScanwordStatusComplete(id);
    }
    open(routes::WinMarkAndComment);
    EXPECT_TRUE(seesText(u"100:01:01"_qs) && seesText(u"01:02:05"_qs) && seesText(u"00:00:00"_qs));

    services.storage.setSolvingStart(1);
    open(routes::WinMarkAndComment);
    EXPECT_TRUE(seesText(u"15.03.2024 12:00:00"_qs));
}

TEST_F(WinSteps, ThePollReadsThePuzzlesOwnFolderAndOutsideAChainSendsItself)
{
    open(routes::WinQuestion, {.puzzle = {.scanword_id = 99}});
    EXPECT_FALSE(seesImage(RADIO));

    const WinStepParams example{.puzzle = {.pathToScanword = u"Example/"_qs, .systemDirectory = Folder::Resource}};
    // `params` is const, but the question data behind its pointer is shared: the window writes the
    // answers there and the test reads them back.
    example.questionData->worst = u"СВИСТ"_qs;
    open(routes::WinQuestion, example);
    tap(imagesNamed(RADIO).at(2).center);
    press(NEXT);
    EXPECT_TRUE(example.questionData->best);
    EXPECT_EQ(requests(u"set/user_question"_qs), 1);
    EXPECT_TRUE(navigator.finishWait());
}

TEST_F(WinSteps, TheRaysTurnAndPulseUntilTheyAreRemoved)
{
    ui::Rect& item = display.root().addRect({}, {10, 10});
    // The item is passed by pointer because the rays scale it too. They start hidden and do
    // nothing until `show`.
    auto& rays = display.root().add<Rays>(&item, Rays::Options{.backFlashAlpha = 0.3});
    EXPECT_FALSE(rays.isShown());
    rays.show();
    wait(1250ms);
    EXPECT_NEAR(rays.sacredness().alpha(), 0.24, 0.005);
    wait(1250ms);
    EXPECT_NEAR(rays.rays1().xScale(), 1.05, 0.02);
    EXPECT_GT(item.xScale(), 1) << "it overshoots";
    // The waits now add up to 30 seconds. Angles of 180 and 108 degrees mean 6 and 3.6 degrees a
    // second, and the item is back at its own size after the overshoot.
    wait(27500ms);
    EXPECT_NEAR(rays.rays1().rotation(), 180, 0.5);
    EXPECT_NEAR(rays.rays2().rotation(), 108, 0.5);
    EXPECT_EQ(item.xScale(), 1);

    rays.removeSelf();
    wait(100ms);
    // `advance` reports whether transitions are still running. The turning has no end of its own,
    // so removing the rays has to cancel it.
    EXPECT_FALSE(display.transitions().advance());
}

} // namespace
} // namespace kormela::win
