#include "base/Json.h"
#include "fixtures/PuzzleGame.h"
#include "kit/routes/CatalogueRoutes.h"
#include "platform/FileSystem.h"

#include <gmock/gmock.h>

namespace kormela {
namespace {

constexpr int PUZZLE = PUZZLE_7_BY_9_WITH_PICTURE;

void solveAll(PuzzleGame& game)
{
    for (const Question* clue : game.clues())
        if (!clue->isLock())
            game.solve(*clue);
}

void press(PuzzleGame& game, const QString& label)
{
    ASSERT_TRUE(game.waitUntil([&] { return game->seesText(label); })) << qPrintable(label);
    game->wait(1s);
    game->tapText(label);
    game->wait(1s);
}

/// Picks an answer in each of the two polls; their lists start at a random place.
void answerPolls(PuzzleGame& game)
{
    for (const double y : {160, 260}) {
        const Sighting row = std::ranges::min(game->texts(), {}, [&](const Sighting& text) {
            return text.name.contains(u" - ") ? std::abs(text.center.y() - y) : CONTENT_HEIGHT;
        });
        game->tap({262, row.center.y()});
        press(game, u"ДАЛЕЕ"_qs);
    }
}

/// The right letters of the revealed cells, with "." for the others.
QString revealed(PuzzleGame& game)
{
    QString text;
    for (const Letter* letter : game.letters())
        text += letter->isLock() ? letter->getRightChar() : u"."_qs;
    return text;
}

TEST(Solving, LeadsFromTheFirstStartThroughTheWinToTheServerAndBackHome)
{
    PuzzleGame game;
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
    for (int round = 0; round < 6; ++round) {
        const auto clues = game.clues();
        if (round % 2 == 0) {
            game.solve(**std::ranges::find_if_not(clues, &Question::isLock));
        } else {
            game.toggleHintMode();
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
        EXPECT_EQ(game.hints(), 20 - (round + 1) / 2);
    }
}

TEST(Solving, TheExampleSurvivesATripToTheShopAndCanBeWon)
{
    PuzzleGame game;
    game.start();
    game.services().navigator.gotoScene(routes::SceneGrid, {u"Example/"_qs, 0, Folder::Resource});
    game->wait(1s);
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
    game.solve(*game.clues().front());
    EXPECT_TRUE(game.clues().front()->isLock());
    game->back();
    game->wait(2s);

    EXPECT_EQ(openWithBroken(SCANWORD_DATA_NAME), u"Error load scanword data"_qs);
    EXPECT_EQ(game.takeErrors().size(), 1);
    press(game, u"Ok"_qs);
    EXPECT_EQ(game->scene(), QString(routes::home));
}

} // namespace
} // namespace kormela
