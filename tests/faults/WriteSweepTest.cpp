// Whichever write fails, or is the last before a kill, the next start works and everything stored is either as it was
// before the action or as it is after it. KORMELA_ROUNDS=1000 tries every write.
#include "faults/FaultyDisk.h"
#include "faults/Rounds.h"
#include "fixtures/PuzzleGame.h"
#include "kit/routes/ShopRoutes.h"
#include "platform/FileSystem.h"
#include "platform/Preferences.h"

#include <gmock/gmock.h>

#include <iostream>
#include <map>

namespace kormela {
namespace {

constexpr int PUZZLE = PUZZLE_7_BY_9_WITH_PICTURE;
constexpr int LAST_OF_FIRST_SERIES = 11;
const QString NOWHERE = u"http://127.0.0.1:1/"_qs;

using Facts = std::map<QString, QString>;

struct Scenario {
    std::function<void(PuzzleGame&)> prepare;
    std::function<void(PuzzleGame&)> act;
};

QString column(Catalog& catalog, const QString& expression, const QString& table)
{
    const auto rows = catalog.execute(u"SELECT group_concat(%1) AS name FROM %2"_qs.arg(expression, table));
    return SeriesRow::from(rows.at(0)).name;
}

/// What the player finds at the next start, which is made without a network so that no server can mend anything.
Facts factsAfterRestart(PuzzleGame& game)
{
    game.deployment().SERVER_PATH = game.deployment().API_PATH = NOWHERE;
    game.start();
    Services& services = game.services();
    Facts facts{
        {u"score"_qs, QString::number(services.config.getScore())},
        {u"hints"_qs, QString::number(services.config.getHints())},
        {u"account"_qs, services.user.id.value_or(QString())},
        {u"preferences"_qs, services.preferences.value(u"lastShowWheel"_qs).isDouble() ? u"kept"_qs : u"lost"_qs},
        {u"progress"_qs, column(services.catalog, u"id || words_ids || percent"_qs, u"scanword"_qs)},
        {u"catalogue"_qs, column(services.catalog, u"id || '/' || code"_qs, u"scanword, version"_qs)}};

    for (int id = 1; id <= LAST_OF_FIRST_SERIES; ++id) {
        // Without its grid file a puzzle is not on the device, whatever else lies in its folder.
        const File folder{u"series_1/%1/"_qs.arg(id)};
        QString& digests = facts[folder.name];
        if (game.files().fileIsExists(folder / SCANWORD_DATA_NAME))
            for (const QString& name : game.files().listFiles(folder))
                digests += game.files().getHashFile(folder / name);
    }

    game.open(PUZZLE);
    EXPECT_FALSE(game->alert()) << game->alert().value_or(Alert()).text;
    facts[u"letters"_qs] = game.entered();
    return facts;
}

struct Outcome {
    Facts facts;
    int writes = 0;
};

Outcome run(const Scenario& scenario, FaultyDisk::Fault fault, int faultyWrite)
{
    // No value is its default, so that a file that was lost cannot pass for an old one.
    PuzzleGame game({{u"tutorial"_qs, 2}, {u"rating"_qs, 7}, {u"hints"_qs, QJsonObject{{u"count"_qs, 33}}}});
    Preferences(game.files()).save(u"lastShowWheel"_qs, game.now.addYears(1).toSecsSinceEpoch());
    game.start();
    scenario.prepare(game);
    {
        const FaultyDisk disk(game.options.dataFolder, fault, faultyWrite);
        scenario.act(game);
        game->wait(1s);
        if (faultyWrite != 0)
            game.takeErrors();
        game.stop();
    }
    const int writes = FaultyDisk::writes();
    return {factsAfterRestart(game), writes};
}

void sweep(const Scenario& scenario)
{
    using enum FaultyDisk::Fault;
    const Facts before = run({scenario.prepare, [](PuzzleGame&) {}}, Fail, 0).facts;
    const Outcome after = run(scenario, Fail, 0);
    ASSERT_NE(before, after.facts) << "the action stores nothing";
    ASSERT_GT(after.writes, 0);

    int tried = 0;
    forEachRound(3, [&](unsigned seed) {
        // A prime stride spreads a few rounds over the action, and reaches every write in as many rounds.
        const int write = static_cast<int>(seed * 7919 % after.writes) + 1;
        for (const auto fault : {Fail, Kill})
            for (const auto& [name, value] : run(scenario, fault, write).facts)
                EXPECT_THAT(value, testing::AnyOf(before.at(name), after.facts.at(name)))
                    << name << (fault == Kill ? " after a kill at write " : " after a failed write ") << write;
        return ++tried < after.writes;
    });
    std::cout << "Tried " << tried << " of " << after.writes << " writes\n";
}

/// Does not insist on the home screen, which a run that is killed on the way never reaches.
void restart(PuzzleGame& game)
{
    game.launch();
    game->wait(3s);
}

TEST(WriteSweep, SolvingAWord)
{
    sweep({[](PuzzleGame& game) { game.open(PUZZLE); }, [](PuzzleGame& game) { game.solve(*game.clues().front()); }});
}

TEST(WriteSweep, UsingAHint)
{
    const auto prepare = [](PuzzleGame& game) {
        game.open(PUZZLE);
        game.toggleHintMode();
    };
    sweep({prepare, [](PuzzleGame& game) { game.tap(*game.letters().front()); }});
}

TEST(WriteSweep, APurchase)
{
    const auto prepare = [](PuzzleGame& game) {
        game.services().navigator.gotoScene(routes::shop);
        game->wait(1s);
        game->tapText(u"50"_qs);
    };
    sweep({prepare, [](PuzzleGame& game) { game->tapText(u"Купить"_qs); }});
}

TEST(WriteSweep, ASeriesDownload)
{
    const auto prepare = [](PuzzleGame& game) {
        game.files().deleteDir({u"series_1"_qs});
        game.start();
        for (int turns = 0; turns < 50 && !game->seesText(u"Гитара"_qs); ++turns)
            game->drag({160, 400}, {160, 200}, 200ms);
    };
    sweep({prepare, [](PuzzleGame& game) { game->tapText(u"Гитара"_qs); }});
}

TEST(WriteSweep, ACatalogueUpdate)
{
    const auto prepare = [](PuzzleGame& game) {
        game.open(PUZZLE);
        game.solve(*game.clues().front());
        game.services().catalog.execute(u"DELETE FROM scanword WHERE series_id = 2"_qs);
        game.services().catalog.execute(u"UPDATE version SET code = 1"_qs);
    };
    sweep({prepare, restart});
}

TEST(WriteSweep, ASynchronisation)
{
    const auto prepare = [](PuzzleGame& game) {
        PuzzleGame other({{u"tutorial"_qs, 2}, {u"rating"_qs, 90}});
        game.server->fillAddresses(other.deployment());
        other.startAt(PUZZLE);
        other.solve(*other.clues().front());
        other->back();
        other->wait(1s);
    };
    sweep({prepare, restart});
}

} // namespace
} // namespace kormela
