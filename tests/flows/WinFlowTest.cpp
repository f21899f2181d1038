/*
 * Follows the windows that come after a solved puzzle, from the reward through mark and comment,
 * worst and best entry, to the player's own clue. solveSignedIn() prepares a signed-in player with
 * a finished puzzle, then a WinPresenter leads through the windows. The results are read back from
 * the server's tables with SQL. One test goes through the whole chain on several screen sizes; the
 * other breaks it off with the back key at each of its five steps.
 */
#include "app/Services.h"
#include "base/Constants.h"
#include "fixtures/Game.h"
#include "kit/routes/StartupRoutes.h"
#include "model/win/PollEntries.h"
#include "screens/win/WinPresenter.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace kormela {
namespace {

constexpr int PUZZLE = 1;
constexpr QPointF FOURTH_STAR{196, 261};
constexpr QPointF COMMENT_BOX{160, 332};

// Comparing with an array of one row also proves that nothing was stored twice.
QJsonArray onlyRow(const QJsonObject& row)
{
    return {row};
}

// The parameter is the screen size. The returned Services belong to game, so they live as long as
// the fixture.
struct WinFlowTest : testing::TestWithParam<QSize> {
    Services& solveSignedIn()
    {
        // Puzzles and settings must be in place before start(); the sign-in needs the running
        // services.
        game.installPuzzles();
        game.configure({{u"tutorial"_qs, 2}});
        game.start();
        Services& services = game.services();
        services.accountSignIn.signIn();
        EXPECT_TRUE(game.waitUntil([&] { return services.user.hasCredentials(); }));
        game->wait(3s);
        // The puzzle is marked as solved straight in the storage, without playing it. The 3725
        // seconds are what the server must later report as the solving time.
        services.storage.setSolvingStart(PUZZLE);
        services.storage.saveSolvingTime(PUZZLE, 3725s);
        services.storage.setScanwordStatusComplete(PUZZLE);
        // The entries are read from the puzzle's own file, so that chooseAt() can tell the rows of
        // the list from other texts on the screen.
        entries = readPollEntries(game.files(), {services.storage.getScanwordPath(PUZZLE).value()});
        return services;
    }

    /// Photographs the window, presses its button and lets the next one come.
    void leaveBy(const QString& label)
    {
        game->wait(3s); // A toast of the step before lies over the title.
        // GetParam() has a value only inside a TEST_P, so tests written with TEST_F must not call
        // this method.
        game.shot(u"win-%1-%2"_qs.arg(GetParam().width()).arg(++step));
        game->tapText(label);
        game->wait(400ms);
    }

    /// Picks the entry of the row nearest to `y`, since the list starts at a random place.
    QString chooseAt(double y)
    {
        const auto texts = game->texts();
        // Texts that are no entries count as CONTENT_HEIGHT away, so a visible row wins. With rows
        // at 150 and 190 and y = 160 the distances are 10 and 30, and the row at 150 is taken.
        const Sighting row = std::ranges::min(texts, {}, [&](const Sighting& text) {
            return entries.contains(text.name) ? std::abs(text.center.y() - y) : CONTENT_HEIGHT;
        });
        game->tap({262, row.center.y()});
        return row.name;
    }

    QJsonArray received(const char* sql) { return game.server->query(sql, {PUZZLE}); }

    Game game;
    QStringList entries;
    int step = 0;
};

using WinBackKeyTest = WinFlowTest;

TEST_P(WinFlowTest, CarriesTheMarkTheCommentThePollAndTheClueToTheServer)
{
    game.options.screen = GetParam();
    Services& services = solveSignedIn();
    win::WinPresenter flow(services.navigator);
    flow.init({.scanword_id = PUZZLE, .winReward = 5});
    game->wait(1s);
    leaveBy(u"ОК"_qs);

    game->tap(FOURTH_STAR);
    game->tap(COMMENT_BOX);
    // Cyrillic letters, a plus sign and a question mark would be changed by a wrong encoding on
    // the way; the row read back below must match exactly.
    game->type(u"Отличный сканворд, ёлки + палки?"_qs);
    game->wait(2s);
    leaveBy(u"ДАЛЕЕ"_qs);

    // The two polls pick at different heights and keep the names they hit, since these cannot be
    // known beforehand.
    const QString worst = chooseAt(160);
    leaveBy(u"ДАЛЕЕ"_qs);
    const QString best = chooseAt(260);
    leaveBy(u"ДАЛЕЕ"_qs);

    // The last window asks for a clue to the entry chosen as the worst; the first word of the row
    // is the entry's word.
    EXPECT_TRUE(game->seesText(u"К СЛОВУ "_qs + worst.section(u' ', 0, 0)));
    game->tap({160, 162});
    game->type(u"Мой вопрос"_qs);
    leaveBy(u"ОТПРАВИТЬ"_qs);
    game->wait(1s);
    // Another overlay may already be up, so only the two that would mean an unfinished sending are
    // ruled out.
    EXPECT_THAT(game->overlay(), testing::Not(testing::AnyOf(QString(routes::ProposeQuestion), QString(routes::wait))));
    EXPECT_THAT(game->takeToasts(), testing::IsSupersetOf({u"Комментарий успешно отправлен"_qs, u"Спасибо!"_qs,
                                                           u"Вопрос успешно отправлен"_qs}));

    EXPECT_EQ(received("SELECT solving_time FROM times WHERE scanword_id = ?"), onlyRow({{u"solving_time"_qs, 3725}}));
    EXPECT_EQ(received("SELECT mark FROM marks WHERE scanword_id = ?"), onlyRow({{u"mark"_qs, 4}}));
    EXPECT_EQ(received("SELECT comment FROM comments WHERE scanword_id = ?"),
              onlyRow({{u"comment"_qs, u"Отличный сканворд, ёлки + палки?"_qs}}));
    EXPECT_EQ(received("SELECT worst_question AS worst, best_question AS best, user_question AS own "
                       "FROM user_questions WHERE scanword_id = ?"),
              onlyRow({{u"worst"_qs, worst}, {u"best"_qs, best}, {u"own"_qs, u"Мой вопрос"_qs}}));
    // The local copy of the puzzle must show the new mark and comment as well, not just the
    // server.
    const ScanwordRow row = services.storage.getScanwordDataById(PUZZLE).value();
    EXPECT_EQ(row.mark, 4);
    EXPECT_EQ(row.comments_count, 1);
}

// The alias gives this fixture a suite of its own, so the test runs once, without screen
// parameters.
TEST_F(WinBackKeyTest, EndsTheChainAtAnyStepKeepingTheMarkAndDroppingThePoll)
{
    Services& services = solveSignedIn();
    const QString scene = game->scene();
    win::WinPresenter flow(services.navigator);
    for (int shown = 1; shown <= 5; ++shown) {
        SCOPED_TRACE(shown);
        flow.init({.scanword_id = PUZZLE, .winReward = 5});
        // init() shows the first window, so step 3, for example, takes two more calls.
        for (int next = 1; next < shown; ++next)
            flow.nextView();
        game->wait(1s);
        game.shot(u"win-untouched-%1"_qs.arg(shown));
        if (shown == 2) {
            game->tap(FOURTH_STAR);
            game->tap(COMMENT_BOX);
            game->type(u"Хорошо"_qs);
        }
        // Without an open window the back key would have nothing to close, and the checks below
        // would prove nothing.
        ASSERT_NE(game->overlay(), QString());
        game->back();
        game->wait(2s);
        EXPECT_EQ(game->overlay(), QString());
        EXPECT_EQ(game->scene(), scene);
    }
    // Only step 2 set a mark and a comment, and both were kept although the window was left with
    // the back key. The poll windows of steps 3 to 5 leave no row.
    EXPECT_EQ(received("SELECT mark FROM marks WHERE scanword_id = ?"), onlyRow({{u"mark"_qs, 4}}));
    EXPECT_EQ(received("SELECT comment FROM comments WHERE scanword_id = ?").size(), 1);
    EXPECT_EQ(received("SELECT * FROM user_questions WHERE scanword_id = ?").size(), 0);
}

// The width names each instance, so the widths must differ: test names have to be unique.
INSTANTIATE_TEST_SUITE_P(Screens, WinFlowTest, testing::Values(QSize(640, 1138), QSize(1080, 2340), QSize(1536, 2048)),
                         [](const auto& screen) { return std::to_string(screen.param.width()); });

} // namespace
} // namespace kormela
