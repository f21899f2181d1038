/*
 * Solves puzzles through the player's own controls and follows the result through the win windows
 * into local storage, the configuration file and the server. The helpers carry the shared steps,
 * from filling the grid to answering the polls, and earnings() gathers rewards and records into
 * one object, so that two moments can be compared. Much of this concerns the built-in example,
 * which must pay for its first solving and not again. Settings go to the server when the puzzle is
 * left, so results are read after leaveThePuzzle().
 */
#include "base/Json.h"
#include "fixtures/MenuGame.h"
#include "kit/routes/CatalogueRoutes.h"
#include "kit/routes/WinRoutes.h"
#include "platform/FileSystem.h"
#include "screens/win/WinStep.h"

#include <gmock/gmock.h>

#include <ranges>

namespace kormela {
namespace {

constexpr int PUZZLE = PUZZLE_7_BY_9_WITH_PICTURE;

void solveAll(PuzzleGame& game)
{
    // A word can be completed by its crossings, so the lock is looked at just before a clue's turn
    // and not for the whole list beforehand.
    for (const Question* clue : game.clues())
        if (!clue->isLock())
            game.solve(*clue);
}

void press(PuzzleGame& game, const QString& label)
{
    // If the label does not come, the ASSERT ends this helper but not the test that called it. The
    // pauses let a window settle before the tap and react after it.
    ASSERT_TRUE(game.waitUntil([&] { return game->seesText(label); })) << qPrintable(label);
    game->wait(1s);
    game->tapText(label);
    game->wait(1s);
}

/// Picks an answer in each of the two polls; their lists start at a random place.
void answerPolls(PuzzleGame& game)
{
    for (const double y : {160, 260}) {
        // Takes the poll row nearest to the given height: for 160, a row at 175 is 15 away and
        // wins over one at 210, which is 50 away. Texts without " - " get the full content height
        // as their distance, so they lose to the rows.
        const Sighting row = std::ranges::min(game->texts(), {}, [&](const Sighting& text) {
            return text.name.contains(u" - ") ? std::abs(text.center.y() - y) : CONTENT_HEIGHT;
        });
        game->tap({262, row.center.y()});
        press(game, u"ДАЛЕЕ"_qs);
    }
}

/// Whatever a solving could grant or count, on the phone and on the server.
QJsonObject earnings(Game& game)
{
    const QJsonValue config = json::decode(game.files().readFile({CONFIG_NAME}));
    const QByteArray analytics = game.files().readFile({u"analytics.log"_qs, Folder::ApplicationSupport});
    QJsonObject found{
        {u"hints"_qs, config[u"hints"][u"count"]},
        {u"rating"_qs, config[u"rating"]},
        {u"solved"_qs, config[u"solved"]},
        {u"unlocks"_qs, analytics.count("unlock_achievement")},
        {u"scores"_qs, analytics.count("post_score")},
        {u"game services"_qs,
         json::decode(game.files().readFile({u"game-services.json"_qs, Folder::ApplicationSupport}))},
    };
    // Whole tables are taken, so an added row or a changed column shows up when two results are
    // compared.
    for (const char* table : {"progress", "times", "hint_log", "marks", "comments", "user_questions"})
        found[QString::fromLatin1(table)] = game.server->query(("SELECT * FROM " + std::string(table)).c_str());
    // A full sync notes its time after it has sent the settings, so the next sending carries a later one.
    QJsonObject settings =
        json::decode(game.server->query("SELECT settings FROM accounts").at(0)[u"settings"].toString().toUtf8())
            .toObject();
    settings.remove(u"lastTimeSync"_qs);
    found[u"settings"_qs] = settings;
    return found;
}

bool toldOfTheNextAchievement(const QStringList& toasts)
{
    return std::ranges::any_of(toasts, [](const QString& toast) { return toast.startsWith(u"До следующего"); });
}

/// From the side menu, as a player would.
void openTheExample(MenuGame& game)
{
    game.choose(u"Как играть?"_qs);
    game->tapText(u"Начать"_qs);
    game->wait(1s);
    EXPECT_EQ(game->scene(), u"SceneGrid"_qs);
}

/// Answers the first win window, once it is shown.
QString solveTheExample(MenuGame& game)
{
    openTheExample(game);
    solveAll(game);
    EXPECT_TRUE(game.waitUntil([&] { return !game->overlay().isEmpty(); }));
    game->wait(3s); // The achievement toast lies over the window's title.
    // The window's name tells the caller whether the solving was paid for: HintsGranted if it was,
    // WinMarkAndComment if it was not.
    return game->overlay();
}

/// Closes the win window with the back key, which leaves the player on the solved puzzle.
void backOutOfTheWin(Game& game)
{
    game->back();
    game->wait(1s);
    EXPECT_EQ(game->overlay(), QString());
    EXPECT_EQ(game->scene(), u"SceneGrid"_qs);
}

/// Leaving the puzzle hands the settings to the server.
void leaveThePuzzle(Game& game)
{
    game->tapImage(u"Images/toback.png"_qs);
    EXPECT_TRUE(game.waitUntil([&] { return game->scene() == routes::home; }));
    game->wait(5s);
}

/// The right letters of the revealed cells, with "." for the others.
QString revealed(PuzzleGame& game)
{
    // Comparing two of these strings finds a lost letter as well as one revealed too many.
    QString text;
    for (const Letter* letter : game.letters())
        text += letter->isLock() ? letter->getRightChar() : u"."_qs;
    return text;
}

TEST(Solving, LeadsFromTheFirstStartThroughTheWinToTheServerAndBackHome)
{
    PuzzleGame game;
    // Without the series folders and the configuration the game starts like a fresh install, and
    // the puzzle solved below has to be fetched again.
    for (const QString& entry : {u"series_1"_qs, u"series_2"_qs, u"series_3"_qs, u"series_4"_qs})
        game.files().deleteDir({entry});
    game.files().removeFile({CONFIG_NAME});
    game.start();
    game.services().accountSignIn.signIn();
    ASSERT_TRUE(game.waitUntil([&] { return game.services().user.hasCredentials(); }));
    game->wait(3s);
    EXPECT_TRUE(game->seesImage(u"covers/42.png"_qs));
    EXPECT_TRUE(game->seesText(u"Выберите понравившийся вам сканворд по обложке."_qs));
    for (int step = 1; step < 4; ++step)
        press(game, u"ДАЛЕЕ"_qs);
    press(game, u"ЗАВЕРШИТЬ\nОБУЧЕНИЕ"_qs);
    press(game, u"Сова"_qs);
    press(game, u"Далее"_qs);
    EXPECT_FALSE(game.files().fileIsExists({u"series_4.zip"_qs, Folder::Temporary}));
    EXPECT_EQ(game.services().storage.getScanwordDataById(PUZZLE)->percent, 0);
    for (int step = 1; step < 5; ++step)
        press(game, u"ДАЛЕЕ"_qs);
    press(game, u"ЗАВЕРШИТЬ\nОБУЧЕНИЕ"_qs);

    const auto clueCount = static_cast<int>(game.clues().size());
    game.toggleHintMode();
    // Three letters are bought with hints, 20 - 3 = 17, and the win later adds five. The resulting
    // 22 has to stand in the configuration file and in the server's settings alike.
    for (const std::size_t index : {0, 10, 20})
        game.tap(*game.letters().at(index));
    game.toggleHintMode();
    EXPECT_TRUE(game->seesText(u"17"_qs));
    solveAll(game);

    press(game, u"ОК"_qs);
    game->tap({196, 269}); // The fourth star.
    game->tap({160, 332});
    game->type(u"Спасибо за лису"_qs);
    press(game, u"ДАЛЕЕ"_qs);
    answerPolls(game);
    game->tap({160, 162});
    game->type(u"Мой вопрос"_qs);
    press(game, u"ОТПРАВИТЬ"_qs);
    ASSERT_TRUE(game.waitUntil([&] { return game->scene() == routes::home; }));
    game->wait(5s);

    const ScanwordRow row = game.services().storage.getScanwordDataById(PUZZLE).value();
    // A solved tile trades its name for the large badge.
    EXPECT_TRUE(game->seesText(u"Гриб"_qs));
    EXPECT_FALSE(game->seesText(u"Сова"_qs));
    EXPECT_EQ(row.percent, 100);
    EXPECT_EQ(row.mark, 4);
    EXPECT_GT(row.solving_time, 0s);
    EXPECT_EQ(row.is_sync, std::nullopt);

    const QJsonValue config = json::decode(game.files().readFile({CONFIG_NAME}));
    EXPECT_EQ(config[u"tutorial"], 2);
    EXPECT_EQ(config[u"solved"], 1);
    EXPECT_EQ(config[u"hints"][u"count"], 20 - 3 + 5);
    // A letter that solves two words scores once, and the last word does not score.
    EXPECT_THAT(config[u"rating"].toInt(), testing::AllOf(testing::Ge(clueCount / 2), testing::Lt(clueCount)));

    const auto received = [&](const char* sql) { return game.server->query(sql).at(0)[u"value"]; };
    EXPECT_EQ(received("SELECT percent AS value FROM progress"), 100);
    EXPECT_EQ(received("SELECT solving_time AS value FROM times"), static_cast<int>(row.solving_time.value().count()));
    EXPECT_EQ(received("SELECT mark AS value FROM marks"), 4);
    EXPECT_EQ(received("SELECT comment AS value FROM comments"), u"Спасибо за лису"_qs);
    EXPECT_EQ(received("SELECT user_question AS value FROM user_questions"), u"Мой вопрос"_qs);
    EXPECT_EQ(received("SELECT count(*) AS value FROM hint_log WHERE type = 'win_scanword'"), 1);
    EXPECT_EQ(received("SELECT json_extract(settings, '$.hints.count') AS value FROM accounts"), 22);
}

TEST(Solving, LeavingOrBeingKilledKeepsEveryWordAndEveryLetterPaidFor)
{
    PuzzleGame game;
    game.startAt(PUZZLE);
    // Even rounds solve a word, odd rounds buy a letter. Rounds 0 and 1 leave by the button; the
    // later ones start the game anew from within the puzzle, so the progress must have been saved
    // before that.
    for (int round = 0; round < 6; ++round) {
        const auto clues = game.clues();
        if (round % 2 == 0) {
            game.solve(**std::ranges::find_if_not(clues, &Question::isLock));
        } else {
            game.toggleHintMode();
            // Counts from the end: the last clue in round 1, the third last in round 3, the fifth
            // last in round 5, while even rounds take their words from the front. The clue must
            // still have an open letter, as the result is dereferenced.
            game.tap(*clues.at(clues.size() - round)->getFirstUnlockLetter());
        }
        const QString before = revealed(game);

        if (round < 2) {
            game->tapImage(u"Images/toback.png"_qs);
            ASSERT_TRUE(game.waitUntil([&] { return game->scene() == routes::home; }));
            game.open(PUZZLE);
        } else {
            game.startAt(PUZZLE);
        }
        EXPECT_EQ(revealed(game), before) << round;
        // Letters cost a hint and words do not: (round + 1) / 2 gives 0, 1, 1, 2, 2, 3 letters
        // bought by the end of rounds 0 to 5, so the last balance is 17.
        EXPECT_EQ(game.hints(), 20 - (round + 1) / 2);
    }
}

TEST(Solving, TheExampleSurvivesATripToTheShopAndCanBeWon)
{
    PuzzleGame game;
    game.start();
    game.services().navigator.gotoScene(routes::SceneGrid, {u"Example/"_qs, 0, Folder::Resource});
    game->wait(1s);
    // After the trip to the shop the count must be the same; a picture lost or drawn twice would
    // change it.
    const std::size_t pictures = game->images().size();
    game->tapImage(u"Images/cart-default.png"_qs);
    game->wait(3s);
    game->back();
    game->wait(3s);
    EXPECT_EQ(game->images().size(), pictures);
    game.shot(u"example"_qs);

    solveAll(game);
    press(game, u"ОК"_qs);
    press(game, u"ДАЛЕЕ"_qs);
    answerPolls(game);
    EXPECT_TRUE(game->seesText(u"ОТПРАВИТЬ"_qs));
}

TEST(Solving, BackFromTheFirstWinWindowTheHintButtonShowsTheReward)
{
    PuzzleGame game;
    game.startAt(PUZZLE);
    const int hints = game.hints();
    solveAll(game);
    ASSERT_TRUE(game.waitUntil([&] { return game->overlay() == routes::HintsGranted; }));
    game->wait(1s);
    backOutOfTheWin(game);
    EXPECT_EQ(game.hints(), hints + 5);
    EXPECT_TRUE(game->seesText(QString::number(hints + 5)));
    EXPECT_FALSE(game->seesText(QString::number(hints)));
}

struct ExampleTest : testing::TestWithParam<QSize> {
    void shot(const QString& name) { game.shot(u"%1-%2"_qs.arg(name).arg(GetParam().width())); }

    MenuGame game;
};

TEST_P(ExampleTest, PaysForItsFirstSolvingOnTheDeviceOnly)
{
    game.options.screen = GetParam();
    game.startAtHome();
    game.services().accountSignIn.signIn();
    ASSERT_TRUE(game.waitUntil([&] { return game.services().user.hasCredentials(); }));
    game->wait(3s);
    // Taken after the sign-in and three more seconds, so that what the sign-in itself changes does
    // not pass for something earned.
    const QJsonObject before = earnings(game);
    // Left half-way, the example is not solved yet.
    openTheExample(game);
    game.solve(*game.clues().front());
    leaveThePuzzle(game);

    EXPECT_EQ(solveTheExample(game), QString(routes::HintsGranted));
    shot(u"example-first"_qs);
    EXPECT_TRUE(game->seesText(u"ВАМ НАЧИСЛЕНО"_qs) && game->seesText(u"5"_qs));
    EXPECT_TRUE(toldOfTheNextAchievement(game->takeToasts()));
    backOutOfTheWin(game);
    shot(u"example-back"_qs);
    EXPECT_TRUE(game->seesText(QString::number(before[u"hints"].toInt() + 5)));
    leaveThePuzzle(game);

    const QJsonObject first = earnings(game);
    EXPECT_EQ(first[u"hints"], before[u"hints"].toInt() + 5);
    EXPECT_GT(first[u"rating"].toInt(), before[u"rating"].toInt());
    EXPECT_EQ(first[u"solved"], before[u"solved"].toInt() + 1);
    EXPECT_GT(first[u"unlocks"].toInt(), before[u"unlocks"].toInt());
    EXPECT_GT(first[u"hint_log"].toArray().size(), before[u"hint_log"].toArray().size());
    EXPECT_EQ(first[u"settings"][u"hints"][u"count"], first[u"hints"]);

    game.startAtHome();
    game->wait(3s);
    // A second baseline, because the restart may change records by itself. The repeated solving
    // must leave the whole object equal to it, and the hints are also held against those after the
    // first solving.
    const QJsonObject restarted = earnings(game);
    EXPECT_EQ(solveTheExample(game), QString(routes::WinMarkAndComment));
    shot(u"example-second"_qs);
    EXPECT_FALSE(game->seesText(u"ВАМ НАЧИСЛЕНО"_qs));
    EXPECT_FALSE(toldOfTheNextAchievement(game->takeToasts()));
    backOutOfTheWin(game);
    leaveThePuzzle(game);
    EXPECT_EQ(earnings(game), restarted);
    EXPECT_EQ(restarted[u"hints"], first[u"hints"]);
}

TEST(Solving, TheExampleLeftUnfinishedEarnsNoMoreThanSolvedInOneGo)
{
    MenuGame game;
    game.startAtHome();
    game->wait(3s);
    const auto rating = [&] { return earnings(game)[u"rating"].toInt(); };
    const int before = rating();
    int words = 0;
    for (int visit = 0; visit < 3; ++visit) {
        openTheExample(game);
        const auto clues = game.clues();
        words = static_cast<int>(clues.size());
        // Each visit goes through the first half of the clues again. With 20 words, three visits
        // of 10 could bring 30 points if the same words kept paying, yet the rating may rise by no
        // more than 19.
        for (const Question* clue : clues | std::views::take(words / 2))
            if (!clue->isLock())
                game.solve(*clue);
        leaveThePuzzle(game);
    }
    // In one go, every word but the last, which wins the puzzle, earns a point.
    EXPECT_EQ(rating() - before, words - 1);

    // The unfinished visits have not used up the reward, so this solving still grants the hints.
    // The points for the words are used up, and the rating stays where it was.
    EXPECT_EQ(solveTheExample(game), QString(routes::HintsGranted));
    EXPECT_EQ(rating() - before, words - 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, ExampleTest, testing::Values(QSize(640, 1138), QSize(1080, 2340)),
                         [](const auto& screen) { return std::to_string(screen.param.width()); });

TEST(Solving, BrokenFilesGiveTheirAlerts)
{
    PuzzleGame game;
    game.start();
    const File folder{game.services().storage.getScanwordPath(PUZZLE).value()};
    const auto openWithBroken = [&](const QString& name) {
        EXPECT_TRUE(game.files().saveToFile(folder / name, R"([{"row": 9, "col": 9, "lett)"));
        game.open(PUZZLE);
        return game->alert().value_or(Alert()).text;
    };

    EXPECT_EQ(openWithBroken(SCANWORD_SAVE_NAME_V2), u"Сожалеем, не удалось восстановить сохранение."_qs);
    press(game, u"ОК"_qs);
    // A broken save costs the old progress but not the puzzle, which still opens and takes new
    // answers.
    game.solve(*game.clues().front());
    EXPECT_TRUE(game.clues().front()->isLock());
    game->back();
    game->wait(2s);

    // Broken puzzle data is graver than a broken save: it also raises one error, and closing the
    // alert leaves the player at home instead of in the puzzle.
    EXPECT_EQ(openWithBroken(SCANWORD_DATA_NAME), u"Error load scanword data"_qs);
    EXPECT_EQ(game.takeErrors().size(), 1);
    press(game, u"Ok"_qs);
    EXPECT_EQ(game->scene(), QString(routes::home));
}

} // namespace
} // namespace kormela
