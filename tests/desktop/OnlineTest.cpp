/// The online services over real HTTP: against the local server, and against servers that misbehave.
#include "base/Json.h"
#include "base/Text.h"
#include "desktop/BackgroundWork.h"
#include "desktop/DesktopHttp.h"
#include "server/LocalServer.h"
#include "support/HttpAnswer.h"
#include "support/TestAccount.h"
#include "support/TestTelemetry.h"

#include <QCryptographicHash>
#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

namespace kormela {
namespace {

using testing::ElementsAre;

struct Phone : TestPlatform {
    explicit Phone(Milliseconds patience) : work(patience) {}

    BackgroundWork work;
    DesktopHttp network{loop, clock, files, work};
};

// Phone is the first base because TestAccount takes `network`, which must be constructed by then.
struct Player : Phone, TestAccount {
    explicit Player(int puzzleCount = 3, Milliseconds patience = 60s)
        : Phone(patience), TestAccount(*this, network, puzzleCount)
    {}

    // Registers under one fixed game services id, so players signed in on the same server share
    // one account. The user is filled in by the callback, so the work is settled before returning.
    void signIn(const LocalServer& server)
    {
        server.fillAddresses(deployment);
        const QString query = u"?name=QW5u&registration_type=gpgs&gpgs_id=player&social_id="_qs;
        network.request(owner, {deployment.API_PATH + u"registration_v2.php"_qs + query},
                        [this](const HttpResponse& response) {
                            const auto answer = SignInAnswer::fromJson(json::decode(response.body));
                            user = {.id = answer.user_id, .hash = answer.hash};
                            config.setUser(user);
                        });
        work.settle();
    }
    void syncAll()
    {
        // Exactly one callback without an error is expected below; clearing first keeps an earlier
        // sync out of the count.
        failures.clear();
        sync.syncFull(owner, record());
        work.settle();
        EXPECT_THAT(failures, ElementsAre(false));
    }
    std::vector<ProgressRow> progress()
    {
        return SQLiteHelper::select<ProgressRow>(catalog, u"SELECT * FROM scanword"_qs);
    }
};

struct OnlineTest : testing::Test {
    // Declared before the server so that the folder is deleted only after the server is gone.
    QTemporaryDir serverFolder;
    LocalServer server{{.dataFolder = serverFolder.path()}};
};

TEST_F(OnlineTest, EveryRequestHasItsFormOnTheWire)
{
    Player player;
    server.fillAddresses(player.deployment);
    ApiServer& api = player.api;
    const Owner me = player.owner;
    // Waits for the call just made and returns the newest request as method, target and body,
    // without the common API prefix. Trimming drops the space left by an empty body. Only the last
    // request is seen, so this has to follow each API call.
    const auto arrived = [&] {
        player.work.settle();
        const server::Request last = server.received().back();
        return (last.method + ' ' + last.target + ' ' + last.body)
            .trimmed()
            .replace(" /api_bivoro/", " ")
            .toStdString();
    };

    api.singIn(me, u"5f4d"_qs, {});
    EXPECT_EQ(arrived(), "GET authorization_email/?hash=5f4d");
    api.getScanwordRecord(me, 3, {});
    EXPECT_EQ(arrived(), "GET get/scanword_record_time/?scanword_id=3");
    api.sendMark(me, 3, 5, {});
    EXPECT_EQ(arrived(), "POST set/mark/?hash=t0ken&user_id=7&scanword_id=3&mark=5");
    api.getMarks(me, {});
    EXPECT_EQ(arrived(), "POST get/mark");
    api.setTimeScanword(u"8"_qs, 3, 61s, 1700000000);
    EXPECT_EQ(arrived(), "GET set/time/?hash=t0ken&user_id=8&scanword_id=3&solving_time=61&solving_start=1700000000");
    // The row at 100 percent goes out with an empty word list although it holds [4], and the
    // second row sends nothing but its id.
    api.updateScanwords(me, {{.id = 1, .words_ids = u"[4]"_qs, .percent = 100}, {.id = 2}}, {});
    EXPECT_EQ(arrived(),
              "POST set/scanwords/?hash=t0ken&user_id=7&scanwords="
              "%5B%7B%22id%22%3A1%2C%22percent%22%3A100%2C%22words_ids%22%3A%22%5B%5D%22%7D%2C%7B%22id%22%3A2%7D%5D");
    api.getScanwords(me, {});
    EXPECT_EQ(arrived(), "POST get/scanwords/?user_id=7");
    api.getVersion(me, {});
    EXPECT_EQ(arrived(), "POST get/version/");
    api.getSettings(me, {});
    EXPECT_EQ(arrived(), "POST get/settings/?user_id=7");
    // A non-Latin letter, a space and an ampersand have to be escaped, or the ampersand would
    // split the query into two parameters.
    api.setSettings({{u"filter"_qs, u"я &"_qs}});
    EXPECT_EQ(arrived(), "POST set/settings/?hash=t0ken&user_id=7&settings=%7B%22filter%22%3A%22%D1%8F%20%26%22%7D");
    api.sendRecoverPasswordLink(me, u"a+b&c@d"_qs, {});
    EXPECT_EQ(arrived(), "POST set/recover_password/?email=a%2Bb%26c%40d");
    api.addCountTrasactions(me, 2, {});
    EXPECT_EQ(arrived(), "POST add/transactions_count/?hash=t0ken&user_id=7&transactions_count=2");
    api.sendComment(3, u"ого???."_qs);
    EXPECT_EQ(arrived(), "POST set/comment/index-v2.php?hash=t0ken&user_id=7&scanword_id=3&comment=0L7Qs9C+Pz8/Lg==");
    api.getComments(me, 3, {});
    EXPECT_EQ(arrived(), "POST get/comment/index-v2.php?scanword_id=3&user_id=7");
    api.getCommentsCount(me, {});
    EXPECT_EQ(arrived(), "POST get/comment_count");
    api.getInfoScanword(me, {}, 1, 9);
    EXPECT_EQ(arrived(), "POST get/info_scanwords/?start_id=1&end_id=9");
    // The parameters follow a space in the expected text: this call sends them as the body, not in
    // the target.
    api.putCommentKarma(me, {}, 4, -1);
    EXPECT_EQ(arrived(), "POST put/comment_karma comment_id=4&karma=-1&user_id=7&hash=t0ken");
    api.getMarksCount(me, {});
    EXPECT_EQ(arrived(), "POST get/marks_count");
    api.getIntervalVideo(me, {});
    EXPECT_EQ(arrived(), "POST get/interval_video/");
    // The first of the pair travels as the worst question and the second as the best; each text is
    // encoded on its own.
    api.setUserQuestion(3, {u"ого"_qs, u"???"_qs}, u"!"_qs);
    EXPECT_EQ(arrived(), "POST set/user_question/?scanword_id=3&user_id=7&worst_question=0L7Qs9C+&best_question=Pz8/"
                         "&user_question=IQ==");
}

// Both devices change the same rows apart and then sync. Puzzle 1 stays completed despite the
// tablet's 95 percent, puzzle 2 takes the tablet's 20 percent over the phone's 10, and puzzle 3
// comes from the tablet alone. The score is the larger of 30 and 6, not their sum, and the phone's
// seven spent hints are gone on both.
TEST_F(OnlineTest, TwoDevicesOfOneAccountConverge)
{
    Player phone;
    Player tablet;
    phone.signIn(server);
    tablet.signIn(server);

    phone.play(1, u"[1,2]"_qs, 90);
    phone.syncAll();
    phone.storage.setScanwordStatusComplete(1);
    phone.storage.saveSolvingTime(1, 300s);
    phone.play(2, u"[1]"_qs, 10);
    phone.config.addHints(-7);
    phone.config.addScore(30);
    tablet.play(1, u"[1,2,3]"_qs, 95);
    tablet.play(2, u"[2,3]"_qs, 20);
    tablet.play(3, u"[5]"_qs, 10);
    tablet.config.addScore(6);

    // The phone goes twice: its first sync sends its changes, the tablet's adds its own and
    // fetches the phone's, and the last brings the tablet's back to the phone.
    for (Player* player : {&phone, &tablet, &phone})
        player->syncAll();

    EXPECT_EQ(phone.progress(), tablet.progress());
    for (Player* player : {&phone, &tablet}) {
        EXPECT_TRUE(player->storage.isCompletedScanword(1));
        EXPECT_EQ(player->storage.getSolvingTime(1), 300s);
        EXPECT_EQ(player->row(2).words_ids, u"[2,3]"_qs);
        EXPECT_EQ(player->row(3).percent, 10);
        EXPECT_EQ(player->waitingCount(), 0);
        EXPECT_EQ(player->config.getScore(), 30);
        EXPECT_EQ(player->config.getHints(), 13);
        EXPECT_EQ(player->config.getUser().hash, player->user.hash);
    }
}

TEST_F(OnlineTest, TwoThousandWaitingRowsArrive)
{
    constexpr int COUNT = 2000;
    Player phone(COUNT);
    Player tablet(COUNT);
    phone.signIn(server);
    tablet.signIn(server);
    // Marks every row as waiting, with a word list of its own. id % 99 stays between 0 and 98, so
    // no row reaches 100 percent.
    phone.catalog.execute(u"UPDATE scanword SET is_sync = 0, percent = id % 99, words_ids = '[1,2,3,' || id || ']', "
                          "solving_time = id, solving_start = 1700000000"_qs);

    phone.syncAll();
    tablet.syncAll();

    EXPECT_EQ(phone.waitingCount(), 0);
    EXPECT_TRUE(phone.progress() == tablet.progress());
    // Even at four characters a row, 2000 rows in one target would overrun this limit, so the
    // upload must be split over several requests.
    for (const server::Request& request : server.received())
        EXPECT_LT(request.target.size(), 8000);
}

TEST_F(OnlineTest, WhatOnePlayerTellsReachesAnother)
{
    Player author;
    Player guest;
    author.signIn(server);
    server.fillAddresses(guest.deployment);
    guest.user = {};

    QStringList heard;
    author.api.sendMark(author.owner, 2, 4, [&](const auto& average) { heard << QString::number(average.value()); });
    author.api.sendComment(2, u"ого???."_qs);
    author.api.setTimeScanword(author.user.id.value(), 2, 61s, 5);
    author.work.settle();
    guest.syncAll();
    guest.api.getScanwordRecord(guest.owner, 2,
                                [&](const auto& time) { heard << QString::number(time.value().count()); });
    guest.api.getVersion(guest.owner, [&](const auto& version) { heard << QString::number(version.value()); });
    guest.api.getComments(guest.owner, 2, [&](const auto& comments) {
        for (const CommentRecord& comment : comments.value())
            heard << comment.user_name + u": "_qs + decodeFromBase64(comment.comment);
    });
    guest.work.settle();

    // Unordered, because the test does not depend on which answer arrives first. The 4 is the
    // average that the author got back, equal to the only mark given.
    EXPECT_THAT(heard, testing::UnorderedElementsAre(u"4"_qs, u"61"_qs, u"1"_qs, u"Ann: ого???."_qs));
    EXPECT_EQ(guest.row(2).mark, 4);
    EXPECT_EQ(guest.row(2).comments_count, 1);
}

/// What the client should make of an answer.
enum class Seen { NetworkFailure, NotJson, Json };

struct Misbehaviour {
    const char* name;
    Seen seen;
    /// The whole answer to every request; none for a server that stays silent.
    QByteArray answer;
    bool isDown = false;
};

struct BadServerTest : testing::TestWithParam<Misbehaviour> {
    BadServerTest()
    {
        server.listen(QHostAddress::LocalHost);
        port = server.serverPort();
        player.deployment.API_PATH = u"http://127.0.0.1:%1/api_bivoro/"_qs.arg(port);
        player.deployment.CRASH_URL = u"http://127.0.0.1:%1/crashlogs/logs.php"_qs.arg(port);
        // Closed only after the system has assigned a port, so the addresses point at a port where
        // nobody listens.
        if (GetParam().isDown)
            server.close();
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            // One signal may stand for several connections, so the queue is emptied.
            while (QTcpSocket* socket = server.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, [socket] { serve(*socket); });
        });
    }
    static bool isSilent() { return GetParam().answer.isEmpty() && !GetParam().isDown; }
    // Runs when bytes arrive and answers once the request is complete. Peeking leaves the bytes in
    // the buffer, so a request that comes in pieces is seen whole the next time. A blank line ends
    // a request without a body; for a crash report it would match the headers alone, so the end of
    // its JSON is awaited.
    static void serve(QTcpSocket& socket)
    {
        // A crash report is the one request with a body.
        const QByteArray request = socket.peek(socket.bytesAvailable());
        if (request.endsWith(request.startsWith("POST /crashlogs/") ? "\n\t}" : "\r\n\r\n") && !isSilent()) {
            socket.write(GetParam().answer);
            socket.disconnectFromHost();
        }
    }
    // Moves the test clock a second at a time and settles the network along the way, so work
    // started by a timer can finish before much more time passes.
    void wait(Seconds duration)
    {
        for (; duration > 0s; --duration)
            player.clock.advance(1s, [this] { player.work.settle(); });
    }

    QTcpServer server;
    int port = 0;
    // A silent server makes a request use up the whole patience, so it is kept at 20 ms there.
    Player player{3, isSilent() ? 20ms : 60s};
};

TEST_P(BadServerTest, EveryCallbackComesAndNoProgressIsLost)
{
    const Seen seen = GetParam().seen;
    player.play(1, u"[1,2]"_qs, 20);
    player.storage.setPercentComplete(2, 100);
    player.storage.setMark(1, 4);
    player.config.addScore(9);
    const auto progress = player.progress();

    // Keyed by callback name, so a callback that never runs shows as a missing key in the
    // comparison.
    std::map<QString, bool> isFailure;
    const auto noteNothing = [&](const char* name) {
        return [&isFailure, name](const auto& answer) { isFailure[QLatin1String(name)] = !answer; };
    };
    const auto noteError = [&](const char* name) {
        return [&isFailure, name](const auto& answer) { isFailure[QLatin1String(name)] = answer.isError; };
    };
    player.sync.syncFull(player.owner, noteError("full"));
    player.sync.syncMarsk(player.owner, noteError("marks"));
    player.sync.syncCountTransactions(player.owner, noteError("purchases"));
    player.sync.sendNotSyncScanwordsToServer();
    player.api.getVersion(player.owner, noteNothing("version"));
    player.api.sendMark(player.owner, 1, 5, noteNothing("mark"));
    player.api.getComments(player.owner, 1, noteNothing("comments"));
    player.api.sendRecoverPasswordLink(player.owner, {}, noteNothing("recovery"));
    player.api.getInfoScanword(player.owner, noteError("info"), 1, 2);
    player.api.sendComment(1, u"a"_qs);
    wait(60s);

    // Purchases and info fail only when no complete response comes. Version and mark fail
    // throughout, as even the two JSON answers hold no usable value for them.
    std::map<QString, bool> expected{{u"full"_qs, seen != Seen::Json},
                                     {u"marks"_qs, seen != Seen::Json},
                                     {u"comments"_qs, seen != Seen::Json},
                                     {u"version"_qs, true},
                                     {u"mark"_qs, true},
                                     {u"purchases"_qs, seen == Seen::NetworkFailure},
                                     {u"info"_qs, seen == Seen::NetworkFailure}};
    // On an answer that is not JSON the recovery callback is not run, so its key must be absent.
    if (seen != Seen::NotJson)
        expected[u"recovery"_qs] = seen == Seen::NetworkFailure;
    EXPECT_EQ(isFailure, expected);
    // The bool is the list's length: one toast, or none when the answer is not JSON.
    EXPECT_EQ(player.nativeUi.toasts, QStringList(seen != Seen::NotJson, u"Не удалось отправить комментарий"_qs));

    EXPECT_EQ(player.progress(), progress);
    EXPECT_EQ(player.waitingCount(), 2);
    // Still the local 4: neither the 5 sent above nor the malformed mark in WrongList may replace
    // it.
    EXPECT_EQ(player.row(1).mark, 4);
    EXPECT_EQ(player.config.getScore(), 9);
}

// The first run logs against the bad server, and leaving its scope stands for closing the game, so
// its undelivered entries survive only as files. Then a working server takes the same port, and a
// second run must deliver what was left and empty both folders.
TEST_P(BadServerTest, LostHintLogEntriesAndCrashReportsArriveAfterARestart)
{
    const File queue{u"logs"_qs};
    const File cache{u"Crashes"_qs, Folder::Caches};
    {
        TestTelemetry firstRun(player, player.user, player.network);
        firstRun.serverLog.logHints(u"buy_hint"_qs);
        firstRun.crashLogs.sendError(u"boom"_qs);
        wait(60s);
    }
    // Any answer settles an entry of the hint log, but only an acceptance settles a crash report.
    const bool isEntryLost = GetParam().seen == Seen::NetworkFailure;
    ASSERT_EQ(player.files.listFiles(queue).size(), isEntryLost ? 1 : 0);
    ASSERT_EQ(player.files.listFiles(cache).size(), 1);

    server.close();
    const QTemporaryDir serverFolder;
    // The deployment still holds the old address, so the new server needs the very same port.
    LocalServer mended({.dataFolder = serverFolder.path(), .preferredPort = port});
    ASSERT_EQ(mended.port(), port);
    // Recreates the account and token that the player already holds. The server keeps the SHA-256
    // hash of a token, so the hash is inserted, not the token.
    mended.query("INSERT INTO accounts (id, name, registration_type) VALUES (7, 'Ann', 'gpgs')");
    mended.query("INSERT INTO tokens VALUES (?, 7)",
                 {QString::fromLatin1(QCryptographicHash::hash("t0ken", QCryptographicHash::Sha256).toHex())});

    // Fresh, because the player's own work may be limited to 20 ms.
    BackgroundWork work(60s);
    DesktopHttp network(player.loop, player.clock, player.files, work);
    TestTelemetry secondRun(player, player.user, network);
    secondRun.crashLogs.checkCache();
    secondRun.serverLog.logHints(u"app_start"_qs);
    work.settle();

    // buy_hint appears only if the first run got no answer to it; otherwise the bad server has
    // already consumed it.
    EXPECT_EQ(json::encode(mended.query("SELECT type FROM hint_log ORDER BY type")),
              isEntryLost ? R"([{"type":"app_start"},{"type":"buy_hint"}])" : R"([{"type":"app_start"}])");
    EXPECT_EQ(json::encode(mended.query("SELECT report ->> 'errorMessage' AS error FROM crashes")),
              R"([{"error":"Ym9vbQ=="}])");
    EXPECT_EQ(player.files.listFiles(queue) + player.files.listFiles(cache), QStringList());
}

// An error status is still an answer, so Status500 counts as not JSON, while CutOff counts as a
// network failure. WrongObject and WrongList parse well, but hold values of the wrong type.
INSTANTIATE_TEST_SUITE_P(
    Online, BadServerTest,
    testing::Values(
        Misbehaviour{"Down", Seen::NetworkFailure, {}, true}, Misbehaviour{"Silent", Seen::NetworkFailure, {}},
        Misbehaviour{"CutOff", Seen::NetworkFailure, httpAnswer("200 OK", R"([{"scanword_id": 1}])", 10)},
        Misbehaviour{"Status500", Seen::NotJson, httpAnswer("500 Internal Server Error", "")},
        Misbehaviour{"Html", Seen::NotJson, httpAnswer("200 OK", "<html>Wi-Fi login</html>")},
        Misbehaviour{"TruncatedJson", Seen::NotJson, httpAnswer("200 OK", R"([{"scanword_id": 1, "perc)")},
        Misbehaviour{"WrongObject", Seen::Json,
                     httpAnswer("200 OK", R"({"settings": {"rating": "99"}, "message": []})")},
        Misbehaviour{"WrongList", Seen::Json,
                     httpAnswer("200 OK", R"([1, null, [], {"id": 1, "mark": {}, "scanword_id": 2, "percent": []}])")}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace kormela
