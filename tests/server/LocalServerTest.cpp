/*
 * Talks to a running LocalServer over HTTP on the loopback address and checks the files it serves,
 * its account API and the rows it stores. One temporary folder holds both data and content, and
 * restart() replaces the server while the folder stays, so stored rows outlive it. Tests place
 * files with publish(), send requests through send(), get() or post(), and look into the tables
 * with query(). Each test starts with an empty folder, which is why the first account can be
 * addressed as user_id=1 and the first comment as comment_id=1.
 */
#include "server/LocalServer.h"

#include "base/Deployment.h"
#include "base/Json.h"
#include "support/Printers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gmock/gmock.h>
#include <httplib.h>

#include <optional>

namespace kormela {
namespace {

using testing::MatchesRegex;

QJsonValue parsed(const char* text)
{
    return json::decode(text);
}

// Makes JSON fit for a query value: brackets, quotes and commas become percent codes, so "[]"
// turns into "%5B%5D" and an ampersand inside a value cannot end it.
std::string escaped(const char* text)
{
    return QByteArray(text).toPercentEncoding().toStdString();
}

class LocalServerTest : public testing::Test {
protected:
    LocalServerTest() { restart(); }

    void restart(int port = 0)
    {
        // The old server has to be gone before its successor starts, because both use the same
        // data folder and, in the port test, the same port.
        server.reset();
        server.emplace(LocalServer::Options{folder.filePath(u"data"_qs), port, folder.filePath(u"content"_qs)});
    }

    // Writes a file below the content folder, creating the folders on its way, and gives it a
    // fixed modification time that the Last-Modified check can compare with. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void publish(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(u"content/"_qs + name));
        QDir().mkpath(QFileInfo(file).path());
        // Unbuffered, so the bytes reach the file before its time is set. A flush on closing would
        // move the modification time to the present.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        file.write(bytes);
        file.setFileTime(QDateTime({2024, 3, 5}, {9, 0}, Qt::UTC), QFile::FileModificationTime);
    }

    httplib::Response send(const std::string& method, const std::string& target, const std::string& body = {})
    {
        httplib::Client client("127.0.0.1", server->port());
        // Targets go out exactly as written. Otherwise the client could encode the percent signs
        // again, and the tests with "%2e" or "%00" would send something else.
        client.set_url_encode(false);
        httplib::Request request{.method = method, .path = target, .body = body};
        request.set_header("Content-Type", "application/x-www-form-urlencoded");
        const auto result = client.send(request);
        // Without an answer the result is an empty response, so the caller's expectation fails
        // instead of a null result being dereferenced.
        return result ? *result : httplib::Response();
    }

    QJsonValue get(const std::string& call) { return parsed(send("GET", "/api_bivoro/" + call).body.c_str()); }
    QJsonValue post(const std::string& call, const std::string& body = {})
    {
        return parsed(send("POST", "/api_bivoro/" + call, body).body.c_str());
    }

    /// The player's name is "Аня".
    QJsonValue registration(const std::string& playerId, const std::string& type = "gpgs", const std::string& id = {})
    {
        // The name travels as Base64 of its UTF-8 bytes. With the default id, social_id is still
        // sent, but as an empty value.
        return get("registration_v2.php?name=0JDQvdGP&registration_type=" + type + "&gpgs_id=" + playerId +
                   "&social_id=" + id);
    }

    /// The query pairs that act for the player's account.
    std::string signIn(const std::string& playerId)
    {
        // Registering a known player id finds the same account again, so this serves for new and
        // existing players alike. The result is ready to be joined to further pairs with an
        // ampersand.
        const QJsonValue answer = registration(playerId);
        return "hash=" + answer[u"hash"].toString().toStdString() +
               "&user_id=" + std::to_string(answer[u"user_id"].toInt());
    }

    // Declared before the server, so it is destroyed after it: the folder is removed once the
    // server no longer uses it.
    QTemporaryDir folder;
    std::optional<LocalServer> server;
};

TEST_F(LocalServerTest, TakesThePreferredPortOnlyWhenItIsFree)
{
    const int port = server->port();
    // A finished connection may linger on the port for a while, and the restarted server must get
    // the port even so.
    send("GET", "/status.json");
    restart(port);
    EXPECT_EQ(server->port(), port);
    // The first server still holds the port, so a second one that prefers it has to settle for
    // another instead of failing.
    EXPECT_NE(LocalServer({folder.path(), port}).port(), port);
}

TEST_F(LocalServerTest, AnswersAtTheAddressesThatItGivesADeployment)
{
    publish(u"scanword/version"_qs, "7");
    publish(u"banners/promotions.json"_qs, R"([{"image":"a.png"},{"image":"b.png"}])");
    publish(u"banners/a.png"_qs, "picture");
    // Preset to show that filling in the addresses leaves an unrelated field alone.
    Deployment deployment{.SCANWORD_TYPE = u"plain"_qs};
    server->fillAddresses(deployment);
    // Checks that an address names the same host and port as PROBE_ADDRESS, then requests just its
    // path, since send() already knows the server.
    const auto fetch = [&](const QString& url) {
        EXPECT_EQ(QUrl(url).authority(), deployment.PROBE_ADDRESS);
        return send("GET", QUrl(url).path().toStdString());
    };

    EXPECT_EQ(deployment.SCANWORD_TYPE, u"plain"_qs);
    EXPECT_EQ(fetch(deployment.SERVER_PATH + u"version"_qs).body, "7");
    EXPECT_EQ(fetch(deployment.HTTP_BANNERS_DIRECTORY + u"a.png"_qs).body, "picture");
    // The promotions are handed out in turn, one per request. With two in the list, the third
    // request wraps round to the first.
    for (const char* promotion : {R"({"image":"a.png"})", R"({"image":"b.png"})", R"({"image":"a.png"})"})
        EXPECT_EQ(fetch(deployment.HTTP_URL_BANNERS()).body, promotion);
    EXPECT_EQ(fetch(deployment.WATCHER_URL).status, 200);
    EXPECT_EQ(fetch(deployment.STATUS_URL).body, R"({"kv_status":"ok"})");
    EXPECT_THAT(fetch(deployment.STATUS_URL).get_header_value("Date"),
                MatchesRegex("[A-Z][a-z]{2}, [0-9]{2} [A-Z][a-z]{2} [0-9]{4} [0-9:]{8} GMT"));
    // The first request was for the version file. Its address contains a segment "8" that the
    // published path scanword/version lacks, so the server maps the one to the other.
    EXPECT_EQ(server->received().front().target, "/scanword/8/version");
}

TEST_F(LocalServerTest, ServesWholeFilesWithTheirDateAndNothingOutsideItsFolder)
{
    // This makes 260,000 bytes. As the pattern is 13 bytes long, it does not line up with blocks
    // whose size is a power of two, so a lost or repeated block changes the content.
    const QByteArray archive = QByteArray("0123456789abc").repeated(20'000);
    publish(u"scanword/series/1.zip"_qs, archive);
    // The folder's name begins with "scanword", so comparing paths by their leading text alone
    // would take it for a part of the scanword folder.
    publish(u"scanword-private/secret"_qs, "secret");
    QFile::link(u"../scanword-private/secret"_qs, folder.filePath(u"content/scanword/link"_qs));

    // Compared inside EXPECT_TRUE so that a failure does not print both archives.
    EXPECT_TRUE(send("GET", "/scanword/8/series/1.zip").body == archive.toStdString());
    EXPECT_EQ(send("HEAD", "/scanword/8/series/1.zip").get_header_value("Last-Modified"),
              "Tue, 05 Mar 2024 09:00:00 GMT");
    // In turn: no such file, a folder, a link that leads out, a parent step written plainly and in
    // percent codes, and a zero byte after the name of an existing file.
    for (const std::string name : {"missing", "series", "link", "../scanword-private/secret",
                                   "%2e%2e%2fscanword-private/secret", "series/1.zip%00.png"})
        EXPECT_EQ(send("GET", "/scanword/8/" + name).status, 404) << name;
    EXPECT_EQ(send("GET", "/files/baners//etc/passwd").status, 404);
}

TEST_F(LocalServerTest, FindsAnAccountByItsPlayerIdOrSocialId)
{
    const QJsonValue first = registration("p1");
    EXPECT_EQ(first[u"state"], u"ok"_qs);
    EXPECT_EQ(first[u"name"], u"Аня"_qs);
    EXPECT_THAT(first[u"date_added"].toString().toStdString(), MatchesRegex("[0-9-]{10} [0-9:]{8}"));
    EXPECT_NE(registration("p2")[u"user_id"], first[u"user_id"]);

    EXPECT_NE(post("checker.php?registration_type=vk&social_id=77")[u"state"], u"ok"_qs);
    // Registering with a social id attaches it to the account that the player id finds, so the
    // check for the same id succeeds from now on.
    EXPECT_EQ(registration("p1", "vk", "77")[u"user_id"], first[u"user_id"]);
    EXPECT_EQ(post("checker.php?registration_type=vk&social_id=77")[u"state"], u"ok"_qs);
    // An identity is the type together with the id: 77 at vk says nothing about 77 at facebook.
    EXPECT_NE(post("checker.php?registration_type=facebook&social_id=77")[u"state"], u"ok"_qs);
    // Player p2 has an account of its own, yet the social id wins and leads to the first account.
    EXPECT_EQ(registration("p2", "vk", "77")[u"user_id"], first[u"user_id"]);

    // The first token still holds after the later sign-ins.
    const std::string token = first[u"hash"].toString().toStdString();
    // The update links p3 to the account and answers with the same fields as the first
    // registration, token included.
    EXPECT_EQ(post("update.php?user_id=1&hash=" + token + "&gpgs_id=p3"), first);
    EXPECT_EQ(registration("p3")[u"user_id"], first[u"user_id"]);
    // The table keeps a digest, so searching it for the token as the client knows it finds no row.
    EXPECT_EQ(server->query("SELECT * FROM tokens WHERE digest = ?", {first[u"hash"]}), QJsonArray());
}

TEST_F(LocalServerTest, SignsInByEmailOnlyWithAKnownHash)
{
    // Creates account 1, to which the identity inserted below refers.
    registration("p1");
    // The SHA-256 digest of "abc".
    server->query("INSERT INTO identities VALUES "
                  "('email', 'ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad', 1)");
    // The server digests the hash it is given and looks for the result: "abc" matches the inserted
    // row, while "abd" differs by a letter and gets nothing but status 0.
    EXPECT_EQ(get("authorization_email/?hash=abd"), parsed(R"({"status":0})"));
    EXPECT_EQ(get("authorization_email/?hash=abc")[u"status"], 1);
}

TEST_F(LocalServerTest, RefusesEveryWriteWithTheTokenOfAnotherAccount)
{
    // The first account gets user id 1, the one that the calls below try to write to with the
    // other player's token.
    signIn("victim");
    const std::string token = registration("thief")[u"hash"].toString().toStdString();
    // The calls leave out their own parameters, such as the mark. An answer of 403 rather than 400
    // therefore shows that the token is checked before the rest.
    for (const auto& [method, path] : {std::pair{"POST", "update.php"},
                                       {"POST", "set/settings/"},
                                       {"POST", "set/scanwords/"},
                                       {"POST", "set/mark/"},
                                       {"POST", "set/comment/index-v2.php"},
                                       {"POST", "put/comment_karma"},
                                       {"POST", "add/transactions_count/"},
                                       {"GET", "set/time/"},
                                       {"GET", "add/logs/index.php"}})
        for (const std::string& account : {"?user_id=1&hash=" + token, std::string("?user_id=&hash=")})
            EXPECT_EQ(send(method, "/api_bivoro/" + (path + account)).status, 403) << path << account;
}

TEST_F(LocalServerTest, AnswersMalformedRequestsWithAnErrorAndStoresNothing)
{
    const std::string account = signIn("p1");
    // The cases cover a mark above 5, an id with trailing text, settings that are an array instead
    // of an object, a list whose second row has no id, and a comment that is not Base64. The last
    // two show that a wrong method gives 405 and an extra slash 404.
    const std::tuple<const char*, std::string, int> cases[] = {
        {"POST", "set/mark/?" + account + "&scanword_id=1&mark=6", 400},
        {"POST", "set/mark/?" + account + "&scanword_id=1;DROP&mark=5", 400},
        {"POST", "set/settings/?" + account + "&settings=%5b%5d", 400},
        {"POST", "set/scanwords/?" + account + "&scanwords=" + escaped(R"([{"id":1},{"percent":3}])"), 400},
        {"POST", "set/comment/index-v2.php?" + account + "&scanword_id=1&comment=***", 400},
        {"GET", "registration_v2.php?name=&registration_type=email&gpgs_id=p&social_id=x", 400},
        {"GET", "get/mark", 405},
        {"POST", "get/mark/", 404},
    };
    for (const auto& [method, call, status] : cases) {
        const httplib::Response response = send(method, "/api_bivoro/" + call);
        EXPECT_EQ(response.status, status) << call;
        EXPECT_EQ(parsed(response.body.c_str())[u"state"], u"error"_qs) << call;
    }
    // One refused upload began with a valid row for id 1. That it is missing here shows that a
    // list is stored whole or not at all.
    EXPECT_EQ(post("get/scanwords/?user_id=1"), QJsonArray());
}

TEST_F(LocalServerTest, KeepsTheFurthestProgressAndSettingsAcrossRestarts)
{
    const std::string account = signIn("p1");
    const auto upload = [&](const char* rows, const char* settings) {
        EXPECT_EQ(post("set/scanwords/?" + account + "&scanwords=" + escaped(rows))[u"message"], u"ok"_qs);
        post("set/settings/?" + account + "&settings=" + escaped(settings));
    };
    EXPECT_EQ(post("get/settings/?user_id=1"), parsed(R"({"settings":{}})"));
    upload(R"([{"id":1,"words_ids":"[]","percent":100,"solving_time":"60","solving_start":"1700000000","status":3},
               {"id":2,"words_ids":"[1,2]"}, {"id":3,"words_ids":"[1]"}])",
           R"({"rating":50,"hints":9})");
    // The first upload must now come back from the folder, and the token in account must still be
    // accepted.
    restart();
    upload(R"([{"id":1,"words_ids":"[1,2,3]","percent":9}, {"id":2,"words_ids":"[5]"}, {"id":3,"words_ids":"[4]"}])",
           R"({"rating":49,"hints":20})");

    // Scanword 1 keeps 100 percent against 9, although the later upload lists more words. Scanword
    // 2 has no percent, so two words beat one. Scanword 3 has one word in both uploads, and at a
    // tie the later one wins.
    EXPECT_EQ(post("get/scanwords/?user_id=1"), parsed(R"([
        {"scanword_id":1,"words_ids":"[]","percent":100,"solving_time":"60","solving_start":"1700000000","status":3},
        {"scanword_id":2,"words_ids":"[1,2]"}, {"scanword_id":3,"words_ids":"[4]"}])"));
    // Settings are taken or refused as a whole by their rating: 49 is below 50, so the 20 hints
    // are dropped with it.
    EXPECT_EQ(post("get/settings/?user_id=1"), parsed(R"({"settings":{"rating":50,"hints":9}})"));
    // An equal rating is enough to replace the settings, even if the hints go down.
    upload("[]", R"({"rating":50,"hints":8})");
    EXPECT_EQ(post("get/settings/?user_id=1")[u"settings"][u"hints"], 8);
    EXPECT_EQ(post("get/scanwords/?user_id=2"), QJsonArray());
}

TEST_F(LocalServerTest, GathersMarksRecordsAndComments)
{
    const std::string anna = signIn("p1");
    const std::string boris = signIn("p2");
    post("set/mark/?" + anna + "&scanword_id=7&mark=1");
    post("set/mark/?" + anna + "&scanword_id=7&mark=4");
    // The second mark of a player replaces the first, so the average is (4 + 5) / 2 = 4.5 from two
    // marks, not 10 / 3 from three.
    EXPECT_EQ(post("set/mark/?" + boris + "&scanword_id=7&mark=5")[u"averageMark"], 4.5);
    EXPECT_EQ(post("get/mark"), parsed(R"([{"id":7,"mark":4.5}])"));
    EXPECT_EQ(post("get/marks_count"), parsed(R"([{"id":7,"count":2}])"));

    EXPECT_EQ(get("get/scanword_record_time/?scanword_id=7"), QJsonObject());
    // The record is the shortest time above zero: 95 beats 100, while 0 is left out and 300 is too
    // slow.
    for (const char* seconds : {"100", "95", "0", "300"})
        get("set/time/?" + anna + "&scanword_id=7&solving_time=" + seconds + "&solving_start=1700000000");
    EXPECT_EQ(get("get/scanword_record_time/?scanword_id=7")[u"time"], 95);

    // The comment goes out with bare plus signs. Reading them as spaces, as is usual in forms,
    // would spoil the Base64 text.
    EXPECT_EQ(post("set/comment/index-v2.php?" + anna + "&scanword_id=7&comment=Pj4+Pz8/IQ==")[u"message"], u"ok"_qs);
    // Here the parameters, the account among them, travel in the body instead of the query.
    post("put/comment_karma", "comment_id=1&karma=-1&" + boris);
    EXPECT_EQ(post("get/comment/index-v2.php?scanword_id=7&user_id="),
              parsed(R"([{"id":1,"user_name":"Аня","comment":"Pj4+Pz8/IQ==","karma":-1}])"));
    EXPECT_EQ(post("get/comment_count"), parsed(R"([{"id":7,"count":1}])"));
    // The range includes its end, 7, and ids without a mark or comment do not appear.
    EXPECT_EQ(post("get/info_scanwords/?start_id=1&end_id=7"), parsed(R"([{"id":7,"mark":4.5,"comments_count":1}])"));
}

TEST_F(LocalServerTest, AcceptsTheSmallReports)
{
    const std::string account = signIn("p1");
    // The same reports are sent twice to show which are counted again and which are not.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(
            get("add/logs/index.php?" + account + "&type=&value=e30=&time=5&unique_id=51&device_id=ZA==")[u"state"],
            u"ok"_qs);
        EXPECT_EQ(post("add/transactions_count/?" + account + "&transactions_count=2")[u"state"], u"ok"_qs);
    }
    // The query pairs every log row with every account. A single row therefore means one account
    // and one log entry: the repeated unique_id was not stored again, while the transactions added
    // up to 2 + 2 = 4.
    EXPECT_EQ(server->query("SELECT value, transactions_count FROM hint_log, accounts"),
              parsed(R"([{"value":"{}","transactions_count":4}])").toArray());
    for (const char* call :
         {"set/user_question/?scanword_id=7&user_id=0&worst_question=&best_question=YQ==&user_question=",
          "set/recover_password/?email=a%40b.invalid"})
        EXPECT_EQ(post(call)[u"message"], u"ok"_qs) << call;
    EXPECT_EQ(post("get/version/")[u"application_version"], 1);
}

TEST_F(LocalServerTest, StoresLongCrashReportsAsTheyCame)
{
    // The report holds line breaks, a plus, an ampersand, an equals sign and "%20", all unescaped.
    // Splitting or decoding the body as a form would alter it.
    const std::string report = "{\n\t\t\"log\":\"a+b&c=%20" + std::string(50'000, 'x') + "\"\n\t}";
    EXPECT_EQ(send("POST", "/crashlogs/logs.php", "data=" + report).body, R"({"status":"ok"})");
    EXPECT_EQ(send("POST", "/crashlogs/logs.php", "data={").status, 400);
    // The single row also shows that the incomplete report before it was not stored.
    EXPECT_TRUE(server->query("SELECT report FROM crashes") ==
                QJsonArray{QJsonObject({{u"report"_qs, QString::fromStdString(report)}})});
}

} // namespace
} // namespace kormela
