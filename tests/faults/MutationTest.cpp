// Whatever a file or an answer holds, the game may refuse it with an `Error` where its caller expects one, but it must
// not crash, hang or raise anything else.
#include "faults/Mutation.h"

#include "base/Constants.h"
#include "base/Json.h"
#include "desktop/Unpacker.h"
#include "faults/Rounds.h"
#include "fixtures/TestServices.h"
#include "model/catalogue/FilterList.h"
#include "model/catalogue/FilterManager.h"
#include "model/catalogue/SQLiteHelper.h"
#include "model/puzzle/PuzzleLoader.h"
#include "platform/DateLib.h"
#include "services/content/CatalogFile.h"

#include <QFile>

#include <gtest/gtest.h>

#include <array>

namespace kormela {
namespace {

// A missing file fails the test but does not stop it; the caller then goes on with an empty array.
QByteArray shipped(const QString& name)
{
    QFile file(sharedFolder(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Gives every test a sample catalogue and a folder for one puzzle. Its helpers repeat a test with
// fresh dice, write a file and play a puzzle.
struct MutationTest : testing::Test, TestServices {
    MutationTest()
    {
        // Every refusal logs a line.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        openSampleCatalog();
        files.createFolder(puzzleFolder);
    }
    // A null handler brings back Qt's own, so that later tests log as usual.
    ~MutationTest() override { qInstallMessageHandler(nullptr); }

    void forEachInput(int count, const std::function<void(Dice&)>& use)
    {
        forEachRound(count, [&](unsigned seed) {
            // Each round has dice of its own, so its seed alone is enough to repeat a failure.
            Dice dice(seed);
            use(dice);
            return true;
        });
    }

    /// Without the flush to the disk that the game's own writes wait for.
    void put(const File& target, const QByteArray& contents)
    {
        // `appendToFile` would otherwise add to what the round before has left.
        files.removeFile(target);
        files.appendToFile(target, contents);
    }

    // Opens the puzzle in `puzzleFolder` and plays it at random. An `Error` while loading the
    // puzzle or its save counts as a refusal and ends the round; any other exception, or an
    // `Error` once the play has begun, leaves this function and fails the test.
    void openAndPlay(Dice& dice)
    {
        const Edition edition = dice.pick(std::array{Edition::Bivoro, Edition::Keyword, Edition::Plain});
        const PuzzleLoader loader(edition, files, preferences, nativeUi, services.storage);
        std::unique_ptr<GridData> grid;
        try {
            grid = loader.createGrid(puzzleFolder);
            loader.loadSave(*grid, puzzleFolder);
        } catch (const Error&) {
            return;
        }
        const auto manager = loader.createGridManager(*grid, [](const GridEvent&) {});
        manager->setOptions({dice.oneIn(2), dice.oneIn(2), dice.oneIn(2), dice.oneIn(2), dice.oneIn(2)});
        // Hints stand here twice, which makes them two of five moves. The letter without a value
        // is a case of its own.
        const InputEvent inputs[] = {LetterInput{u"С"_qs}, LetterInput{}, HintInput{}, HintInput{}, BackspaceInput{}};
        for (int move = 0; move < 40; ++move) {
            // The numbers run from 0 to the size plus 1, so some taps fall outside the grid. With
            // 10 columns that is 0 to 11.
            manager->tapCell(dice.below(grid->getCols() + 2), dice.below(grid->getRows() + 2));
            manager->insertLetter(dice.pick(inputs));
            if (dice.oneIn(8))
                manager->changeQuestion(dice.oneIn(2) ? QuestionStep::next : QuestionStep::previos);
        }
    }

    const File puzzleFolder{u"series_1/1/"_qs};
    const QByteArray examplePuzzle = shipped(u"resources/Example/data.json"_qs);
};

TEST_F(MutationTest, PuzzleData)
{
    forEachInput(150, [&](Dice& dice) {
        // Playing may have stored something here, and a round should depend on its own puzzle data
        // alone.
        files.deleteFolder(puzzleFolder);
        put(puzzleFolder / SCANWORD_DATA_NAME, mutateJson(examplePuzzle, dice));
        openAndPlay(dice);
    });
}

TEST_F(MutationTest, PuzzleSave)
{
    // The puzzle stays sound, so that every round gets as far as reading the save.
    put(puzzleFolder / SCANWORD_DATA_NAME, examplePuzzle);
    const QByteArray save =
        R"([{"row": 2, "col": 1, "letter": "С", "lock": true}, {"row": 2, "col": 3, "letter": "И"}])";
    forEachInput(80, [&](Dice& dice) {
        put(puzzleFolder / SCANWORD_SAVE_NAME_V2, mutateJson(save, dice));
        openAndPlay(dice);
    });
}

TEST_F(MutationTest, Settings)
{
    ConfigManager& config = services.config;
    config.setUser({.id = u"7"_qs, .hash = u"token"_qs});
    // Read back after `setUser`, so the rounds damage a file that the game wrote itself and that
    // holds a user.
    const QByteArray sound = files.readFile({CONFIG_NAME});
    forEachInput(150, [&](Dice& dice) {
        put({CONFIG_NAME}, mutateJson(sound, dice));
        config.load();
        // The calls work on whatever the damaged file left in memory, such as counts that are
        // negative, huge or of another type.
        config.useHint();
        config.useReward();
        config.addHints(5);
        config.addScore(1);

        // Whatever was loaded, the settings that the game holds now must come back unchanged from
        // its own file. A value that is kept in one form and read in another would show up here.
        const QJsonObject written = config.getSettingsTable();
        config.load();
        EXPECT_EQ(json::encode(config.getSettingsTable()), json::encode(written));
    });
}

TEST_F(MutationTest, SaleListAndPrices)
{
    const QByteArray sales =
        R"({"list": [{"start": "01.03.2024 00:00", "finish": "20.03.2024 23:59", "discount": "50"}]})";
    services.shopManager.init();
    services.shopManager.updateProductList();
    // The product list arrives only as time passes, and the cache file read next is written after
    // that.
    clock.advance(1s);
    const QByteArray prices = files.readFile({SHOP_CACHE_NAME});
    // Changing an empty text would leave the loop without any prices to damage.
    ASSERT_FALSE(prices.isEmpty());

    forEachInput(300, [&](Dice& dice) {
        put({SCANWORD_SALE_NAME}, mutateJson(sales, dice));
        put({SHOP_CACHE_NAME}, mutateJson(prices, dice));
        // Most damaged lists give no sale at all. If one does, it must not have ended already, or
        // the game would count down to a time in the past.
        if (services.saleManager.isSaleTime()) {
            EXPECT_GE(services.saleManager.getSaleFinish(), clock.unixTime());
        }
        services.shopManager.getProductList();
    });
}

TEST_F(MutationTest, Catalogue)
{
    const QByteArray sound = files.readFile({DATABASE_NAME});
    const File damaged{DATABASE_NAME, Folder::Temporary};
    forEachInput(60, [&](Dice& dice) {
        // The catalogue must be closed before its file is replaced. A merge in the round before
        // may have changed it, so each round starts again from the sound bytes.
        services.catalog.close();
        put({DATABASE_NAME}, sound);
        // A failed `ASSERT_TRUE` leaves only this lambda, and thus this round.
        ASSERT_TRUE(services.catalog.open(files, {DATABASE_NAME}));
        // A database is binary, so its bytes are damaged directly.
        put(damaged, mutateBytes(sound, dice));

        Catalog copy;
        // Refusing the file is a good outcome; the rest is for damage that gets past the opening.
        if (!openCatalogFile(copy, files, damaged, Catalog::Role::UpdateCopy))
            return;
        try {
            // Reads from the damaged copy as the game would, before merging it. SQLite may notice
            // the damage only when a query reaches the page concerned, so an `SqlError` can come
            // from any of these calls.
            FilterManager filters(FilterList(copy, files, services.config).list());
            filters.activateFilter(dice.pick(filters.getFilterList()));
            filters.getScanwords(0, 30);
            SQLiteHelper::merge(services.catalog, copy);
        } catch (const SqlError&) {
            EXPECT_EQ(files.readFile({DATABASE_NAME}).size(), sound.size()) << "a failed merge changes nothing";
        }
        // Holds after a merge that worked as well as after one that failed: damage in the copy
        // must not spread to the player's own catalogue. A sound database gives the single row
        // "ok", so the comparison yields 1.
        EXPECT_EQ(SQLiteHelper::selectInteger(services.catalog,
                                              u"SELECT integrity_check = 'ok' FROM pragma_integrity_check"_qs),
                  1);
    });
}

TEST_F(MutationTest, Archives)
{
    const QByteArray sound = shipped(u"content/scanword/series_1.zip"_qs);
    const File work{u"work"_qs, Folder::Temporary};
    const QString folder = files.pathForFile(work).value_or(QString());
    forEachInput(40, [&](Dice& dice) {
        // Leftovers of the round before would otherwise be taken for this round's.
        files.deleteDir(work);
        files.createFolder(work);
        put(work / u"a.zip"_qs, mutateBytes(sound, dice));
        try {
            unpack({folder + u"/a.zip"_qs, folder + u"/in/target"_qs, folder + u"/in/staging"_qs}, {});
        } catch (const std::runtime_error&) {
            EXPECT_FALSE(files.isExistsDir(work / u"in/target"_qs)) << "a damaged archive leaves nothing behind";
        }
        // Checked after success and failure alike: apart from the archive itself, no loose file
        // may remain in the work folder or next to the target.
        EXPECT_EQ(files.listFiles(work) + files.listFiles(work / u"in"_qs), QStringList{u"a.zip"_qs});
    });
}

TEST_F(MutationTest, ApiAnswers)
{
    // Pairs a part of a URL with a sound answer to it. The search below takes the first entry that
    // fits, so the order matters.
    const std::pair<const char*, QByteArray> answers[] = {
        {"registration_v2.php",
         R"({"state": "ok", "user_id": 7, "hash": "h", "name": "Аня", "date_added": "2024-01-02 03:04:05"})"},
        {"get/settings/",
         R"({"settings": {"rating": 90, "solved": 3, "hints": {"count": 4, "reward": 1, "unixtime": 5}}})"},
        {"get/scanwords/",
         R"([{"scanword_id": 1, "words_ids": "[1,2]", "solving_start": "5", "solving_time": 6, "percent": 20, "status": 0}])"},
        {"get/comment_count", R"([{"id": 1, "count": 2}])"},
        {"get/comment/", R"([{"user_name": "Аня", "comment": "0LA="}])"},
        {"get/mark", R"([{"id": 1, "mark": 4.5}])"},
        {"",
         R"({"state": "ok", "message": "ok", "averageMark": 4, "application_version": 2, "time": 61, "kv_status": "ok"})"},
    };
    // Generic, so that one lambda fits callbacks with different arguments.
    const auto ignore = [](const auto&) {};
    forEachInput(40, [&](Dice& dice) {
        http.sent.clear();
        // These requests all start before the first answer comes, so the rounds also cover answers
        // that arrive while others are still open.
        services.userLogin.registrationService({u"player"_qs, u"Аня"_qs}, RegistrationType::Gpgs);
        services.synchronizer.syncMarsk(owner, ignore);
        services.synchronizer.CommentsCount(owner, ignore);
        services.apiServer.getComments(owner, 1, ignore);
        services.apiServer.getVersion(owner, ignore);
        services.apiServer.getScanwordRecord(owner, 1, ignore);
        services.apiServer.sendMark(owner, 1, 5, ignore);
        DateLib::getServerTime(owner, http, deployment, ignore);

        // An answer can set off further requests, so this goes on until none is waiting. Code that
        // asked again after every bad answer would keep the test here.
        while (!http.waiting().isEmpty()) {
            const QString url = http.waiting().first();
            const auto* answer = std::ranges::find_if(
                answers, [&](const auto& entry) { return url.contains(QLatin1String(entry.first)); });
            // A quarter of the answers stay sound, so that steps which need a good answer before
            // them are reached too.
            http.answer(url, dice.oneIn(4) ? answer->second : mutateJson(answer->second, dice));
        }
        // A damaged answer must end the waiting just like a good one, or the player would be left
        // with the indicator on.
        EXPECT_FALSE(nativeUi.isActivityIndicatorOn);
        // Asked for after the answers, in case a damaged one left behind a value that causes
        // trouble only when it is read.
        services.storage.getBestSolvingTime();
        services.timeEvents.getUserDateAdded();
    });
}

} // namespace
} // namespace kormela
