/*
 * Runs a puzzle presenter through taps, keys, ad events and system events, and checks what comes
 * out: calls recorded by a fake view, toasts, alerts, navigation, stored progress and session
 * counters. A case begins with `open`, which writes a puzzle to the test files and takes the
 * presenter through create and both show phases; `leave` and `reopen` make further visits with the
 * same presenter. Delays are measured on a clock that the cases advance. Settings and the current
 * scene belong to the fixture, so a change made in one step holds for the later steps of that
 * case.
 */
#include "app/scenes/PuzzleScenes.h"
#include "base/Error.h"
#include "fixtures/TestServices.h"
#include "kit/routes/CatalogueRoutes.h"
#include "kit/routes/SettingsRoutes.h"
#include "kit/routes/ShopRoutes.h"
#include "kit/routes/SocialRoutes.h"
#include "kit/routes/WinRoutes.h"
#include "model/puzzle/JokeGenerator.h"
#include "support/TestCatalog.h"
#include "support/TestPuzzle.h"

#include <gmock/gmock.h>

namespace kormela::puzzle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int ID = 1;
const QString FOLDER = u"1/1/"_qs;

// Lists keep the calls whose order or values matter, counters the rest. The two drawing calls go
// through `breakable` and throw while its `isBroken` is set, which the error case relies on.
struct FakeView final : IView {
    void setProgressLinePercents(const std::vector<int>& percents) override { marks = percents; }
    void showMessagePercentComplete(int percent) override { messages.push_back(percent); }
    void showMessageAccentShop() override { ++shopPrompts; }
    void showJoke(const QString& text) override { jokes << text; }
    void showTutorialUI() override { ++tutorials; }
    void showVideoAvailable() override { ++videoOffers; }
    void updateZoomBorders() override { ++borderUpdates; }
    void showScanword(const ShownPuzzle&) override { breakable.use(); }
    void changeStateCell(int, int, STATE_CELL) override { breakable.use(); }

    std::vector<int> marks;
    std::vector<int> messages;
    QStringList jokes;
    int shopPrompts = 0;
    int tutorials = 0;
    int videoOffers = 0;
    int borderUpdates = 0;
    BreakableClient breakable;
};

struct FakeWinFlow final : WinFlow {
    void init(const WinParams& params) override { rewards.push_back(params.winReward); }

    std::vector<int> rewards;
};

struct ScanwordPresenterTest : testing::Test, TestServices {
    ScanwordPresenterTest()
    {
        createTestCatalog(services.catalog, files, 1);
        // A tutorial would take the place of the banner on the first opening, so it counts as seen
        // unless a case resets it.
        services.config.setTutorial(PUZZLE_TUTORIAL_SEEN);
        services.config.setAutoaim(false);
        services.config.setPopupPercent(true);
        services.config.setSound(true);
        services.crashLogs.errorReported.connect(owner, [this](const Failure& failure) { reports << failure.message; });
        navigator.scene = routes::SceneGrid;
    }

    void open(const TestPuzzle& puzzle)
    {
        writePuzzle(files, {FOLDER}, puzzle);
        reopen();
    }

    void reopen()
    {
        presenter->create(view, owner, {FOLDER, ID});
        presenter->show(ui::Phase::Will);
        presenter->show(ui::Phase::Did);
    }

    void leave()
    {
        presenter->hide(ui::Phase::Will);
        presenter->hide(ui::Phase::Did);
    }

    void type(const QString& letters)
    {
        for (const QChar letter : letters)
            presenter->onEventKeyboard(LetterInput{letter});
    }

    // Both ends are included. The tap on column 1 selects the row's answer and the two letters
    // fill it, so this suits only puzzles with the default word.
    void solveRows(int first, int last)
    {
        for (int row = first; row <= last; ++row) {
            presenter->onTapCell(1, row);
            type(u"ДА"_qs);
        }
    }

    qsizetype unlocks() { return services.sessionLog.getJsonLogs().count("\"achievement\""); }
    int percent() { return services.storage.getPercentComplete(ID); }
    int counter(const QString& name) { return services.firstSession.getSessionLog()[name].toInt(); }

    FakeView view;
    QStringList reports;
    std::shared_ptr<FakeWinFlow> winFlow = std::make_shared<FakeWinFlow>();
    std::shared_ptr<ScanwordPresenter> presenter = makeScanwordPresenter(services, winFlow);
};

TEST_F(ScanwordPresenterTest, ProgressClimbsTheLadderAndEachMilestoneIsToldOncePerVisit)
{
    open(rowsPuzzle(150));
    EXPECT_EQ(percent(), 0);
    // One row of 150 is 0.67 %, yet 1 is stored, so a begun puzzle differs from an untouched one.
    solveRows(1, 1);
    EXPECT_EQ(percent(), 1);
    solveRows(2, 75);
    EXPECT_THAT(view.messages, ElementsAre(15, 50));

    leave();
    reopen();
    EXPECT_THAT(view.marks, ElementsAre(75, 90));
    // 76 rows are 50.67 %. The new visit tells the 50 again, hence the second 50 in the list
    // below.
    solveRows(76, 76);
    // Rows 77 to 120 reach 80 % with messages off. The 75 passed on the way is not made up for
    // later: the next message is 90, due at row 135.
    services.config.setPopupPercent(false);
    solveRows(77, 120);
    services.config.setPopupPercent(true);
    solveRows(121, 149);
    EXPECT_THAT(view.messages, ElementsAre(15, 50, 50, 90));
    EXPECT_EQ(percent(), 99);

    solveRows(150, 150);
    EXPECT_EQ(percent(), 100);
    EXPECT_EQ(counter(u"words"_qs), 149);
}

TEST_F(ScanwordPresenterTest, TheWinPaysItsRewardAndTellsTheWayToTheNextAchievement)
{
    services.config.setSolved(4);
    const int hints = services.config.getHints();
    open(rowsPuzzle(1));
    solveRows(1, 1);

    EXPECT_EQ(services.config.getSolved(), 5);
    EXPECT_EQ(services.config.getHints(), hints + 5);
    EXPECT_EQ(unlocks(), 2);
    EXPECT_THAT(winFlow->rewards, ElementsAre(5));
    // Five are solved now and the toast asks for five more, so the next threshold is ten.
    EXPECT_EQ(nativeUi.toasts.last(), u"До следующего достижения осталось разгадать ещё 5 сканвордов"_qs);
    // The sounds are joined into one string so that the pattern can check their order.
    EXPECT_THAT(audio.played.join(u' ').toStdString(), testing::ContainsRegex("answer.*fanfare"));
}

TEST_F(ScanwordPresenterTest, TheLastAchievementLeavesNothingToTell)
{
    services.config.setSolved(999);
    services.config.setAlert(false);
    open(rowsPuzzle(1));
    solveRows(1, 1);
    EXPECT_EQ(services.config.getSolved(), 1000);
    // One win leaves ten entries here against two at five solved: the number follows the total,
    // including thresholds that `setSolved` jumped over.
    EXPECT_EQ(unlocks(), 10);
    EXPECT_THAT(nativeUi.toasts, IsEmpty());
}

TEST_F(ScanwordPresenterTest, AHintWithoutABalanceBeginsThePuzzleAndOpensTheShop)
{
    services.config.addHints(-services.config.getHints());
    open(rowsPuzzle(2));
    presenter->onTapCell(1, 1);
    presenter->onEventKeyboard(HintInput{});

    // The refused hint still marks the puzzle as begun, but it is not counted as used.
    EXPECT_EQ(percent(), 1);
    ASSERT_TRUE(navigator.finishWait());
    EXPECT_EQ(navigator.scene, routes::shop);
    EXPECT_EQ(counter(u"hint_used"_qs), 0);
}

TEST_F(ScanwordPresenterTest, TimersRunOnlyWhileTheScreenIsShown)
{
    open(rowsPuzzle(2));
    // Jokes come every 240 s: none after 239, two after 239 + 241 = 480. The video check runs once
    // a second, hence 480 offers.
    clock.advance(239s);
    EXPECT_THAT(view.jokes, IsEmpty());
    clock.advance(241s);
    ASSERT_EQ(view.jokes.size(), 2);
    EXPECT_TRUE(Jokes().contains(view.jokes.first()));
    EXPECT_EQ(view.videoOffers, 480);

    leave();
    // Time with the screen hidden must not count. Only the visits of 480 and 300 s add up, to 780.
    clock.advance(300s);
    services.config.setJoke(false);
    reopen();
    clock.advance(300s);
    leave();
    EXPECT_EQ(services.storage.getSolvingTime(ID), 780s);
    EXPECT_EQ(view.jokes.size(), 2);
    EXPECT_EQ(JokeGenerator(clock, {}).getJoke(), u"Шутки кончились :("_qs);
}

TEST_F(ScanwordPresenterTest, TheBannerWaitsForTheTutorialAndSparesTheSolvedAndThePaid)
{
    services.config.setTutorial(0);
    open(rowsPuzzle(2));
    EXPECT_EQ(view.tutorials, 1);
    EXPECT_THAT(ads.shown, IsEmpty());
    reopen();
    EXPECT_THAT(ads.shown, ElementsAre(AdType::Banner));

    // Three openings follow, each with a single obstacle to the banner: another scene, a solved
    // puzzle, removed ads. Each obstacle is undone before the next, so that one cannot mask
    // another.
    navigator.scene = routes::SceneQuestionsList;
    reopen();
    navigator.scene = routes::SceneGrid;
    services.storage.setScanwordStatusComplete(ID);
    reopen();
    services.storage.setScanwordStatusOpen(ID);
    preferences.save(PREFERENCE_REMOVE_AD, true);
    reopen();
    EXPECT_EQ(ads.shown.size(), 1);
    EXPECT_EQ(view.tutorials, 1);
}

TEST_F(ScanwordPresenterTest, TheBannerGivesWayToInterstitialsAndToOtherScreens)
{
    open(rowsPuzzle(2));
    ads.send({AdType::Banner, AdPhase::Displayed});
    EXPECT_THAT(ads.hidden, IsEmpty());
    EXPECT_EQ(view.borderUpdates, 1);

    // The interstitial hides the banner, and a banner arriving while it is up is hidden too, which
    // makes two. Closing it requests the banner again, after the first request on opening.
    ads.send({AdType::Interstitial, AdPhase::Displayed});
    ads.send({AdType::Banner, AdPhase::Displayed});
    EXPECT_EQ(ads.hidden.size(), 2);
    ads.send({AdType::Interstitial, AdPhase::Closed});
    EXPECT_EQ(ads.shown.size(), 2);

    navigator.scene = routes::shop;
    ads.send({AdType::Banner, AdPhase::Displayed});
    EXPECT_EQ(ads.hidden.size(), 3);
    // Of the four displayed banners sent in this case the last comes after `destroy`, and the
    // counter stays at 3.
    presenter->destroy();
    ads.send({AdType::Banner, AdPhase::Displayed});
    EXPECT_EQ(counter(u"ad_displayed_banner"_qs), 3);
}

TEST_F(ScanwordPresenterTest, TheBannerReturnsThreeSecondsAfterTheGameUnlessTheScreenIsLeft)
{
    open(rowsPuzzle(2));
    loop.system.emit(SystemEvent::ApplicationSuspend);
    EXPECT_THAT(ads.hidden, ElementsAre(AdType::Banner));
    loop.system.emit(SystemEvent::ApplicationResume);
    clock.advance(2900ms);
    EXPECT_EQ(ads.shown.size(), 1);
    clock.advance(100ms);
    EXPECT_EQ(ads.shown.size(), 2);

    // Leaving must cancel the return that this resume has scheduled, and the resume after leaving
    // must schedule none. Five seconds would be long enough for both.
    loop.system.emit(SystemEvent::ApplicationResume);
    leave();
    loop.system.emit(SystemEvent::ApplicationResume);
    clock.advance(5s);
    EXPECT_EQ(ads.shown.size(), 2);
}

TEST_F(ScanwordPresenterTest, TheShopIsOfferedAfterALookedUpWordAndToAPlayerWhoIsStuck)
{
    open(rowsPuzzle(10));
    // The counter is cleared first, so only prompts raised by this tap are returned. Row 10 is
    // left unsolved to the end, which keeps it available.
    const auto promptsOfATap = [&] {
        view.shopPrompts = 0;
        presenter->onTapCell(1, 10);
        return view.shopPrompts;
    };
    const auto answerAfterReturn = [&](Seconds delay, int row) {
        loop.system.emit(SystemEvent::ApplicationResume);
        clock.advance(delay);
        solveRows(row, row);
        return promptsOfATap();
    };
    // An answer 25 s after the return is too late to pass for a looked-up word; one after 10 s
    // does. The third also comes after 10 s, but only 10 s after the previous offer.
    EXPECT_EQ(answerAfterReturn(25s, 1), 0);
    EXPECT_EQ(answerAfterReturn(10s, 2), 1);
    EXPECT_EQ(answerAfterReturn(10s, 3), 0) << "too soon after the last";

    clock.advance(30s);
    solveRows(4, 8);
    clock.advance(601s);
    EXPECT_EQ(promptsOfATap(), 0) << "at 80 %";
    solveRows(9, 9);
    // At 90 % solved the offer needs more than 90 s since the last answer. The tap at exactly 90 s
    // brings nothing and does not restart the wait.
    clock.advance(90s);
    EXPECT_EQ(promptsOfATap(), 0);
    clock.advance(1s);
    EXPECT_EQ(promptsOfATap(), 1);
}

TEST_F(ScanwordPresenterTest, TheShopIsOfferedAtThreeKeystrokesForEachHiddenLetter)
{
    open(rowsPuzzle(2, u"СЛОВО"_qs));
    presenter->onTapCell(1, 2);
    // Keys spent on another word must not count: three more would bring the offer forward.
    type(u"ЫЫЫ"_qs);
    presenter->onTapCell(1, 1);
    // The hint opens one of five letters, so the limit is 3 × 4 = 12 keys. Eleven letters stay
    // below it, which shows that the hint key is not counted, and the backspace is the twelfth.
    presenter->onEventKeyboard(HintInput{});
    type(QString(11, u'Ы'));
    EXPECT_EQ(view.shopPrompts, 0);
    presenter->onEventKeyboard(BackspaceInput{});
    EXPECT_EQ(view.shopPrompts, 1);
    clock.advance(601s);
    type(u"Ы"_qs);
    EXPECT_EQ(view.shopPrompts, 1);
}

TEST_F(ScanwordPresenterTest, FriendsAreAskedOnlyAboutASelectedClue)
{
    open(rowsPuzzle(2));
    // Without a selected clue the press ends in a toast and is not counted, so two presses leave
    // the counter at 1.
    presenter->onTouchAskFriends();
    EXPECT_THAT(nativeUi.toasts, ElementsAre(u"Выберите слово или картинку."_qs));
    presenter->onTapCell(1, 1);
    presenter->onTouchAskFriends();
    EXPECT_EQ(navigator.overlay, routes::help);
    EXPECT_EQ(counter(u"menu_bar_friends"_qs), 1);
}

TEST_F(ScanwordPresenterTest, TheBackButtonNamesThePuzzleAndTheSettingsWhereTheyWereOpened)
{
    navigator.scene = routes::home;
    // The entry has to be made while home is the current scene, because the back button leads
    // there.
    services.backEvent.addToStack();
    navigator.scene = routes::SceneGrid;
    open(rowsPuzzle(2));

    presenter->onTouchBack();
    ASSERT_TRUE(navigator.finishWait());
    EXPECT_EQ(navigator.scene, routes::home);
    const auto home = navigator.params<HomeParams>();
    EXPECT_EQ(home.scanword_id, ID);
    EXPECT_EQ(home.pathToScanword, FOLDER);

    presenter->onTouchSettingsTap();
    ASSERT_TRUE(navigator.finishWait());
    EXPECT_EQ(navigator.scene, routes::settings);
    EXPECT_EQ(navigator.params<SettingsParams>().source, u"scanword_actionbar_settings"_qs);
    EXPECT_EQ(counter(u"menu_bar_settings"_qs), 1);
}

TEST_F(ScanwordPresenterTest, FailuresAreReportedOnADeviceAndSurfaceInTheSimulator)
{
    view.breakable.isBroken = true;
    open(rowsPuzzle(2));
    presenter->onTapCell(1, 1);
    view.breakable.isBroken = false;
    // No such cell exists in a puzzle of two rows. The report names that cause, while the alert
    // shows the same text as for other failed taps.
    presenter->onTapCell(9, 9);
    presenter->onTapCell(1, 1);
    view.breakable.isBroken = true;
    type(u"Д"_qs);

    EXPECT_THAT(reports,
                ElementsAre(u"Error show scanword. the client is broken"_qs, u"Error tap cell.the client is broken"_qs,
                            u"dataCellIsNil"_qs, u"Error keyboard. the client is broken"_qs));
    QStringList alerts;
    for (const Alert& alert : nativeUi.alerts)
        alerts << alert.text;
    EXPECT_THAT(alerts, ElementsAre(u"Error show scanword"_qs, u"Error tap cell"_qs, u"Error tap cell"_qs,
                                    u"Error keyboard"_qs));

    // The view is still broken, but on this platform the error reaches the caller.
    device.details.platform = PlatformKind::Simulator;
    EXPECT_THROW(presenter->onTapCell(1, 1), Error);
}

} // namespace
} // namespace kormela::puzzle
