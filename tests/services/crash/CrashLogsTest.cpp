/*
 * Drives error reports through a complete telemetry object and checks what reaches the fake HTTP
 * client, the cache folder, the analytics and the alert. The fixture puts the telemetry on top of
 * the platform fakes, and restart() replaces only the telemetry, so files and sent requests
 * survive it like data on a device. An error enters either through sendError() or by being thrown
 * inside the event loop. The server's answer then decides whether the cached copy is removed or
 * kept for the next start.
 */
#include "base/Text.h"
#include "model/settings/User.h"
#include "support/TestTelemetry.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

constexpr auto ACCEPTED = R"({"status":"ok"})";

struct CrashLogsTest : testing::Test, TestPlatform {
    CrashLogsTest()
    {
        deployment.CRASH_TOKEN = u"abcdefgh"_qs;
        restart();
    }

    void restart()
    {
        // emplace destroys the previous telemetry before building the next one. The user is handed
        // over by reference, so a test that changes it later also changes what the running
        // telemetry sees.
        run.emplace(*this, user);
        run->crashLogs.catchErrors();
        // Sends whatever an earlier run left in the cache folder, which is why tests place their
        // files there before calling restart().
        run->crashLogs.checkCache();
    }
    void crash()
    {
        // The error has to be thrown inside a dispatched handler, because catchErrors() hears of
        // errors that escape from the loop and not of those thrown in the test body.
        loop.dispatch([] { throw Error(u"boom"_qs); });
        errors.clear();
    }
    QString unpacked(const QString& member) const
    {
        // Dropping five bytes removes the "data=" prefix and leaves plain JSON. The call needs at
        // least one sent request, and it fits only the members that are Base64 encoded:
        // errorMessage, stackTrace and eventLogs.
        return decodeFromBase64(json::decode(http.sent.back().body.sliced(5))[member].toString());
    }
    QStringList cached() const { return files.listFiles(cache); }

    const File cache{u"Crashes"_qs, Folder::Caches};
    User user{.id = u"7"_qs, .hash = u"s3cret"_qs};
    std::optional<TestTelemetry> run;
};

TEST_F(CrashLogsTest, AReportHasItsFixedLayoutAndCountsAsACrash)
{
    clock.advance(1500ms);
    device.details.model = u"Phone \"X\""_qs;
    networkConnection.isUp = false;
    run->crashLogs.sendError(u"Ой"_qs, u"a\n\tб"_qs);

    const HttpRequest request = http.sent.at(0);
    EXPECT_EQ(request.url, u"https://kormela.invalid/crashlogs/logs.php"_qs);
    EXPECT_EQ(request.method, HttpMethod::Post);
    EXPECT_EQ(request.timeout, 10s);
    EXPECT_EQ(request.headers, (QMap<QString, QString>{{"Content-Type", "application/x-www-form-urlencoded"},
                                                       {"Accept-Language", "en-US"},
                                                       {"Token", "abcdefgh"}}));
    // The body is compared byte for byte, so tabs, line breaks and member order all count. Only
    // three members are Base64 of UTF-8: "Ой" is D0 9E D0 B9 and becomes 0J7QuQ==, and the empty
    // log "[]" becomes W10=. The others are ordinary JSON strings, hence the escaped quotes in the
    // model.
    EXPECT_EQ(request.body, "data={\n\t\t\"unixtime\":" + QByteArray::number(clock.unixTime()) +
                                ",\n"
                                "\t\t\"appName\":\"Кормела\",\n"
                                "\t\t\"appVersionString\":\"1.0.0\",\n"
                                "\t\t\"architectureInfo\":\"arm64\",\n"
                                "\t\t\"build\":\"test\",\n"
                                "\t\t\"model\":\"Phone \\\"X\\\"\",\n"
                                "\t\t\"platform\":\"android\",\n"
                                "\t\t\"platformVersion\":\"13\",\n"
                                "\t\t\"errorMessage\":\"0J7QuQ==\",\n"
                                "\t\t\"stackTrace\":\"YQoJ0LE=\",\n"
                                "\t\t\"eventLogs\":\"W10=\",\n"
                                "\t\t\"hasConnection\":\"false\",\n"
                                "\t\t\"isLogin\":\"true\",\n"
                                "\t\t\"uptime\":\"1500\"\n"
                                "\t}");
    EXPECT_EQ(run->analyticsClient.calls, QStringList{R"(first_session {"crash":1,"uptime":1500})"});
    EXPECT_EQ(run->reportedErrors, QStringList{u"Ой"_qs});
    EXPECT_TRUE(nativeUi.alerts.empty());

    http.answer({}, ACCEPTED);
    EXPECT_EQ(cached(), QStringList());
}

TEST_F(CrashLogsTest, AReportCarriesTheSessionLogButNeverTheHash)
{
    run->sessionLog.touch({}, 1, 2);
    clock.advance(20ms);
    // The nested hash differs from the user's current one, so it can only disappear because of its
    // key. The url further down is the opposite case: there the current hash is masked by its
    // value inside a longer text.
    run->sessionLog.gotoScene(u"home"_qs, {{"users", QJsonArray{QJsonObject{{"id", 7}, {"hash", "older"}}}}});
    EXPECT_EQ(run->sessionLog.getJsonLogs(),
              R"([{"options":{"name":"unknown","x":1,"y":2},"time":0,"type":"touch"},)"
              R"({"options":{"options":{"users":[{"id":7}]},"scenename":"home"},"time":20,"type":"gotoScene"}])");

    run->sessionLog.variablesState({{"url", "?hash=s3cret"}});
    run->crashLogs.sendError(u"GET ?hash=s3cret failed"_qs, u"s3cret"_qs);
    EXPECT_EQ(unpacked(u"errorMessage"_qs), u"GET ?hash=*** failed"_qs);
    EXPECT_EQ(unpacked(u"stackTrace"_qs), u"***"_qs);
    // Index 2 is the variablesState entry, after the touch and the scene change.
    EXPECT_EQ(json::decode(unpacked(u"eventLogs"_qs).toUtf8())[2][u"options"][u"url"], "?hash=***");
}

TEST_F(CrashLogsTest, ReportsOfOneSecondThatWereNotAcceptedAreAllSentAgainUnchanged)
{
    // In turn: no connection, a wrong status, a server error with HTML, JSON that is cut off, and
    // valid JSON that is not an object. None of them may delete the cached report.
    const HttpResponse refusals[] = {{.isError = true},
                                     {.status = 200, .body = R"({"status":"error"})"},
                                     {.status = 500, .body = "<html>"},
                                     {.status = 200, .body = R"({"status":"o)"},
                                     {.status = 200, .body = R"(["ok"])"}};
    for (const HttpResponse& refusal : refusals) {
        // The clock stands still here, so all five reports fall into the same second and need
        // different file names. One of them is the bare unix time.
        run->crashLogs.sendError(QString::number(http.sent.size()));
        http.answer({}, refusal);
    }
    const auto originals = std::exchange(http.sent, {});
    EXPECT_EQ(cached().size(), 5);
    EXPECT_TRUE(cached().contains(u"%1.json"_qs.arg(clock.unixTime())));

    // The repeated requests must still carry the old token, which shows that the headers come from
    // the cached file and not from the current deployment.
    deployment.CRASH_TOKEN = u"newtoken"_qs;
    restart();
    for (const HttpRequest& original : originals) {
        // Exactly one request waits at a time: the next report leaves only after the previous one
        // was accepted, in the original order.
        ASSERT_EQ(http.waiting(), QStringList{original.url});
        const HttpRequest again = http.sent.back();
        EXPECT_EQ(std::tie(again.method, again.headers, again.body, again.timeout),
                  std::tie(original.method, original.headers, original.body, original.timeout));
        http.answer({}, ACCEPTED);
    }
    EXPECT_EQ(cached(), QStringList());
}

TEST_F(CrashLogsTest, SendingTheCacheSkipsDamagedFilesAndStopsAtARefusal)
{
    files.saveToFile(cache / u"1.json"_qs, "{cut");
    for (const char* name : {"2.json", "3.json", "4.json"})
        files.saveToFile(cache / name, R"({"timeout":10,"headers":{},"body":"data={}"})");
    restart();
    http.answer({}, ACCEPTED);
    http.answer({}, "{}");
    EXPECT_EQ(http.waiting(), QStringList());
    // 1.json cannot be parsed and is passed over but stays. 2.json is accepted and deleted. 3.json
    // gets "{}", which is no acceptance, so 4.json is not even tried.
    EXPECT_EQ(cached(), (QStringList{"1.json", "3.json", "4.json"}));
}

TEST_F(CrashLogsTest, AnUnhandledErrorIsReportedAndShownUntilTheExit)
{
    crash();
    EXPECT_EQ(unpacked(u"errorMessage"_qs), u"boom"_qs);
    EXPECT_EQ(nativeUi.alerts.at(0),
              (Alert{"Упс... ошибка :(",
                     "Пришлите, пожалуйста, скриншот этого экрана на support@kormela.invalid, чтобы мы исправили "
                     "ошибку.\n\nAppName: Кормела\nModel: Test phone\nVersion: 1.0.0\nUser: 7",
                     {"Продолжить", "Закрыть"}}));
    nativeUi.choose(0);
    EXPECT_FALSE(device.isExitRequested);
    nativeUi.choose(1);
    EXPECT_TRUE(device.isExitRequested);

    device.details.platform = PlatformKind::Ios;
    // Takes effect without a restart. On iOS the alert also names the architecture as the model
    // and has a single button.
    user = {};
    crash();
    EXPECT_TRUE(nativeUi.alerts.at(1).text.endsWith(u"Model: arm64\nVersion: 1.0.0\nUser: <отсутствует>"));
    EXPECT_EQ(nativeUi.alerts.at(1).buttons, QStringList{"Продолжить играть"});

    run->crashLogs.setIsShowExitDialog(false);
    crash();
    loop.system.emit(SystemEvent::ApplicationExit);
    crash();
    // Four crashes give three requests: switching the dialog off silences only the alert, while
    // after ApplicationExit neither a report nor an alert follows.
    EXPECT_EQ(http.sent.size(), 3U);
    EXPECT_EQ(nativeUi.alerts.size(), 2U);
}

TEST_F(CrashLogsTest, ReportsBeforeTheCountersExist)
{
    // init() is deliberately not called, so the session counters are missing when the report is
    // made.
    FirstSession notStarted(files);
    CrashLogs early({deployment, loop, clock, device, files, http, networkConnection, nativeUi, user, run->sessionLog,
                     notStarted, run->analytics});
    early.sendError(u"early"_qs);
    EXPECT_EQ(unpacked(u"errorMessage"_qs), u"early"_qs);
}

TEST_F(CrashLogsTest, TheSimulatorSendsAndShowsNothing)
{
    device.details.platform = PlatformKind::Simulator;
    crash();
    run->crashLogs.sendError(u"own"_qs);
    EXPECT_TRUE(http.sent.empty());
    EXPECT_TRUE(nativeUi.alerts.empty());
    // "boom" is absent: on the simulator an unhandled error is not passed on, whereas an explicit
    // sendError() still reaches analytics without any request.
    EXPECT_EQ(run->reportedErrors, QStringList{u"own"_qs});
}

} // namespace
} // namespace kormela
