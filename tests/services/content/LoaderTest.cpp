/*
 * Follows the start of the game from the splash screen to the home screen, with the catalogue
 * download, the version check and the progress synchronisation in between. Tests answer or fail
 * the waiting requests one by one, move a manual clock, and then look at the screens shown, the
 * alerts and the files left behind. Most of them ask what survives a bad download, a lost
 * connection or an interrupted earlier run. A second fixture runs single loading steps without the
 * whole sequence.
 */
#include "model/catalogue/ScanwordStorage.h"
#include "services/content/steps/LoaderDb.h"
#include "services/content/steps/ServerLog.h"
#include "support/TestLoader.h"

#include <QDir>

namespace kormela {
namespace {

const QStringList HOME{u"home"_qs};
const QStringList SYNC_FAILED{u"Не можем подключиться к серверу для синхронизации прогресса игры"_qs};
const QString VERSION_URL = u"8/version"_qs;

struct LoaderTest : TestLoader {
    // Time moves only by hand here, so the splash delay has to be passed explicitly before the
    // tests can answer requests.
    void start()
    {
        loader.start();
        clock.advance(SPLASH_SCREEN_DELAY);
    }
    // The catalogue is installed before the start, so the loader asks for the version file and not
    // for the database itself.
    void startWithCatalog(const QByteArray& versionFile)
    {
        installCatalog();
        start();
        http.answer(VERSION_URL, versionFile);
    }
    void signIn() { user = {.id = u"7"_qs, .hash = u"token"_qs}; }
    void failRequests()
    {
        // Failing one request may lead to the next, so the waiting list is read again in each
        // round.
        while (!http.waiting().isEmpty())
            http.fail();
    }
    // Expects the latest request to be a log entry, and decodes its Base64 value into JSON.
    QJsonValue loggedValue() const
    {
        const QString value = http.sent.back().url.section(u"value="_qs, 1).section(u'&', 0, 0);
        return json::decode(QByteArray::fromBase64(value.toLatin1()));
    }

    Loader loader = makeLoader(http);
};

TEST_F(LoaderTest, ADownloadThatIsNoCatalogueIsDiscarded)
{
    const File other{u"other.db"_qs, Folder::Caches};
    createTestCatalog(catalog, files, 1, other);
    catalog.execute(u"DROP TABLE series"_qs);
    // The database is closed before its file is read as plain bytes below.
    catalog.close();
    const QByteArray whole = published(1, 500);
    // Four ways to be no catalogue: empty, a web page, a sound database lacking the series table,
    // and a valid file cut in half. The third shows that opening the file is not enough of a test.
    for (const QByteArray& body :
         {QByteArray(), QByteArray("<html>Log in</html>"), files.readFile(other), whole.first(whole.size() / 2)}) {
        nativeUi.alerts.clear();
        Loader run = makeLoader(http);
        run.getDataBase();
        http.answer(DATABASE_NAME, body);
        EXPECT_EQ(alertTexts(), (QStringList{DOWNLOAD_FAILED, NO_DATABASE}));
        // The filter matches parts of names, so a renamed or half-written copy would be found as
        // well.
        EXPECT_EQ(files.listFiles({}).filter(DATABASE_NAME), QStringList());
    }
}

TEST_F(LoaderTest, ABadUpdateLosesNothing)
{
    // The leftover must not be taken for the new download. At the end the temporary folder holds
    // only the version file, so both the leftover and the bad download are gone.
    files.saveToFile({DATABASE_NAME, Folder::Temporary}, "left by an earlier run");
    startWithCatalog("2");
    http.answer(DATABASE_NAME, "<html>Log in</html>");
    EXPECT_EQ(alertTexts(), QStringList{DOWNLOAD_FAILED});
    EXPECT_EQ(screens, HOME);
    EXPECT_EQ(unsolvedCount(), 1);
    EXPECT_EQ(files.listFiles({{}, Folder::Temporary}), QStringList{VERSION_NAME});
}

TEST_F(LoaderTest, AStartKilledAfterTheFirstDownloadWorksOffline)
{
    // The file is put in place without the rest of the installation, as if the game had been
    // closed right after saving it. The three puzzles must be usable even though the version
    // request fails.
    files.saveToFile({DATABASE_NAME}, published(1, 3));
    start();
    http.fail(VERSION_URL);
    EXPECT_EQ(screens, HOME);
    EXPECT_EQ(unsolvedCount(), 3);
}

TEST_F(LoaderTest, ADamagedCatalogueIsSetAsideAndFetchedAgain)
{
    files.saveToFile({DATABASE_NAME}, "damaged beyond repair");
    start();
    http.answer(DATABASE_NAME, published(1, 3));
    failRequests();
    EXPECT_EQ(screens, HOME);
    // The damaged file is kept under another name with its bytes unchanged, so a fresh download
    // doesn't destroy it.
    EXPECT_EQ(files.readFile({u"catalog.db.damaged"_qs}), "damaged beyond repair");
}

TEST_F(LoaderTest, AMissingTemporaryFolderIsReportedAndPassedOver)
{
    QDir(files.folderPath(Folder::Temporary)).removeRecursively();
    start();
    http.answer(DATABASE_NAME, published(1, 3));
    failRequests();
    ASSERT_EQ(nativeUi.alerts.size(), 1U);
    EXPECT_TRUE(nativeUi.alerts[0].text.endsWith(u". Не найдена директория для хранения временных файлов."));
    EXPECT_TRUE(telemetry.reportedErrors.value(0).startsWith(u"error update db: "));
    EXPECT_EQ(screens, HOME);
}

TEST_F(LoaderTest, NoNumberMeansNoUpdateAndTheSolvedCountNeverFalls)
{
    // The installed catalogue holds one solved puzzle, fewer than the 9 recorded. The higher
    // number has to stay.
    config.setSolved(9);
    startWithCatalog("unknown");
    http.answer(u"get/version"_qs, R"({"application_version":1})");
    http.fail(u"get/comment_count"_qs);
    http.fail(u"get/mark"_qs);
    EXPECT_EQ(screens, HOME);
    EXPECT_EQ(config.getSolved(), 9);
}

TEST_F(LoaderTest, ANewerApplicationIsToldOfEvenAtHome)
{
    startWithCatalog("2");
    http.fail(DATABASE_NAME);
    // This answer arrives when the failed update has already led home, so the new screen is added
    // after it.
    http.answer(u"get/version"_qs, R"({"application_version":2})");
    EXPECT_EQ(screens, HOME + QStringList{u"newVersion"_qs});
}

TEST_F(LoaderTest, TheWatchdogLeadsHomeAndTheLateEndChangesNothing)
{
    signIn();
    startWithCatalog("1");
    // The limit is ten seconds, tested on both sides: nothing happens at 9999 ms, and one
    // millisecond later the home screen opens. The requests that fail afterwards must not open it
    // again.
    clock.advance(9999ms);
    EXPECT_TRUE(screens.isEmpty());
    clock.advance(1ms);
    EXPECT_EQ(screens, HOME);
    failRequests();
    EXPECT_EQ(screens, HOME);
    EXPECT_EQ(alertTexts(), SYNC_FAILED);
}

TEST_F(LoaderTest, AFailedSynchronisationIsToldOnce)
{
    signIn();
    startWithCatalog("1");
    failRequests();
    EXPECT_EQ(screens, HOME);
    // Passes the time of the watchdog, which would bring a second alert if it were still running.
    clock.advance(1min);
    EXPECT_EQ(alertTexts(), SYNC_FAILED);
}

// A start that downloaded a catalogue waits for the synchronisation as long as it takes: after a
// minute there is still no screen. Its failure then leads home silently.
TEST_F(LoaderTest, AfterADownloadTheSynchronisationHasNoWatchdogAndNoAlert)
{
    signIn();
    startWithCatalog("2");
    http.answer(DATABASE_NAME, published(2, 3));
    clock.advance(1min);
    EXPECT_TRUE(screens.isEmpty());
    http.fail(u"get/settings"_qs);
    failRequests();
    EXPECT_EQ(screens, HOME);
    EXPECT_EQ(alertTexts(), QStringList());
}

TEST_F(LoaderTest, OnlyAGoodSaleListReplacesTheLastOne)
{
    // The second answer has a body too, but its status 500 keeps it from overwriting the good
    // list.
    for (const auto& [body, status] : {std::pair{"first", 200}, {"error page", 500}}) {
        loader.getSaleFile();
        http.answer(SCANWORD_SALE_NAME, body, status);
        EXPECT_EQ(files.readFile({SCANWORD_SALE_NAME}), "first");
    }
}

struct StepsTest : LoaderTest {
    // Starts one step and lets the splash delay pass; the step's result is collected through the
    // callback.
    void run(steps::Step& step)
    {
        step.init([this](steps::StepResult result) { results.push_back(result); });
        clock.advance(SPLASH_SCREEN_DELAY);
    }

    std::vector<steps::StepResult> results;
    ScanwordStorage storage{catalog, clock};
    // Takes references to storage and the inherited members, so it has to be declared after
    // storage.
    steps::LoaderDb loaderDb{{clock, loader, catalog, storage, telemetry.analytics, telemetry.serverLog}};
};

TEST_F(StepsTest, EachLogsTheStartAndEnds)
{
    config.addScore(12);
    steps::ServerLog serverLog(telemetry.serverLog, config, device);
    run(serverLog);
    // Both sides are compared as parsed JSON, so the order of the keys doesn't matter.
    EXPECT_EQ(loggedValue(), json::decode(R"({"hints":20,"platform":"android","score":12,"ver":"1.0.0"})"));

    installCatalog();
    run(loaderDb);
    EXPECT_FALSE(loaderDb.isInit());
    // With a catalogue installed, an unreachable version file doesn't fail the step: it still logs
    // its counts and ends as Done.
    http.fail(VERSION_URL);
    EXPECT_EQ(loggedValue(), json::decode(R"({"hints":20,"count_completed_scanwords":1,"count_started_scanwords":0})"));
    EXPECT_EQ(results, std::vector(2, steps::StepResult::Done));
}

TEST_F(StepsTest, WithoutACatalogueTheStepFails)
{
    run(loaderDb);
    http.fail(DATABASE_NAME);
    EXPECT_EQ(results, std::vector{steps::StepResult::Failed});
    // A request that fails outright gives only this alert, while a body that is no catalogue also
    // brings the one about the download.
    EXPECT_EQ(alertTexts(), QStringList{NO_DATABASE});
}

} // namespace
} // namespace kormela
