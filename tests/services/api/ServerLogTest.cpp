/*
 * Tests the log that reports the hint balance to the server and keeps lost entries on disk. An
 * entry goes out as one GET request; if it fails, its address is stored as a file in the logs
 * folder and sent again later. An answer, whatever it says, settles the entry and lets the stored
 * ones be tried. The fixture can rebuild the log over the same files to imitate a restart, and the
 * fake network decides which requests fail.
 */
#include "services/api/ServerLog.h"

#include "model/settings/User.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace kormela {
namespace {

struct ServerLogTest : testing::Test, TestPlatform {
    ServerLogTest() { restart(); }

    // emplace destroys the old log first, so only what it wrote to disk survives. The getter
    // belongs to the object and must be set again; it reads hints on each call, so tests can
    // change the balance later.
    void restart()
    {
        log.emplace(deployment, http, files, clock, device, user);
        log->setHintGetter([this] { return hints; });
    }
    // Returns the text between "key=" and the next "&" of the latest request, still encoded.
    QString field(const QString& key) const { return http.sent.back().url.section(key + u'=', 1).section(u'&', 0, 0); }
    // A failure can start another attempt, so the loop runs until nothing waits and returns the
    // number of attempts. It ends only because the log limits its retries.
    int failEverything()
    {
        int count = 0;
        for (; !http.waiting().isEmpty(); ++count)
            http.fail();
        return count;
    }
    QStringList queued() const { return files.listFiles(folder); }

    const File folder{u"logs"_qs};
    User user{.id = u"7"_qs, .hash = u"abc"_qs};
    std::optional<double> hints = 20;
    std::optional<ServerLog> log;
};

TEST_F(ServerLogTest, SendsTheBalanceWithTheExtraFields)
{
    // The odd source text is chosen because its Base64 form contains both "+" and "/", which must
    // appear in the address unchanged. The value decodes to the balance 20 followed by the extra
    // field.
    log->logHints(u"buy_hint"_qs, {{"source", ">>>???"}});
    const QString time = QString::number(clock.unixTime());
    EXPECT_EQ(http.sent.back().method, HttpMethod::Get);
    EXPECT_EQ(http.sent.back().url,
              u"http://kormela.invalid/api_bivoro/add/logs/index.php?user_id=7&hash=abc"
              "&type=buy_hint&value=eyJoaW50cyI6MjAsInNvdXJjZSI6Ij4+Pj8/PyJ9"
              "&time=%1&unique_id=%2&device_id=ZGV2aWNlLTE="_qs.arg(time, field(u"unique_id"_qs)));
    // The id is the time followed by one to seven digits that don't begin with zero, so entries of
    // the same second can differ.
    EXPECT_THAT(field(u"unique_id"_qs).toStdString(), testing::MatchesRegex(time.toStdString() + "[1-9][0-9]{0,6}"));

    // An extra field named hints wins over the getter's balance.
    log->logHints({}, {{"hints", 3}});
    EXPECT_EQ(QByteArray::fromBase64(field(u"value"_qs).toUtf8()), R"({"hints":3})");

    // Missing data doesn't stop the entry: the user fields stay blank, and an unknown balance is
    // encoded as {"hints":[]}.
    user = {};
    hints.reset();
    log->logHints({});
    EXPECT_TRUE(http.sent.back().url.contains(u"?user_id=&hash=&type=&value=eyJoaW50cyI6W119&"));
}

TEST_F(ServerLogTest, TellsTheOutcomeAndQueuesNothingThatWasAnswered)
{
    const std::tuple<QByteArray, bool, QString> cases[] = {
        {R"({"state":"ok","message":"saved"})", false, u"saved"_qs},
        {R"({"state":"error","message":"no user"})", true, u"no user"_qs},
        {"<html>", true, {}},
        {R"({"state":"o)", true, {}},
        {R"(["ok"])", true, {}},
    };
    for (const auto& [body, isError, message] : cases) {
        // Created anew for each case, so the assertion below proves that the callback ran for this
        // very answer.
        std::optional<HintLogResult> result;
        log->logHints(owner, u"sync"_qs, [&](const HintLogResult& outcome) { result = outcome; });
        http.answer({}, body);
        ASSERT_TRUE(result);
        EXPECT_EQ(std::pair(result->isError, result->message), std::pair(isError, message)) << body.data();
    }
    // Even an unreadable answer proves that the server was reached, so it is an error for the
    // caller but no reason to send again.
    EXPECT_EQ(queued(), QStringList());
}

TEST_F(ServerLogTest, KeepsALostEntryAcrossARestartUntilItIsAnswered)
{
    bool isError = false;
    log->logHints(owner, u"wheel_fortune"_qs, [&](const HintLogResult& result) { isError = result.isError; });
    const QString lost = http.sent.back().url;
    // One first attempt and five more for the stored entry. After the restart below only the five
    // remain, because the entry is then already in the queue.
    EXPECT_EQ(failEverything(), 1 + 5);
    EXPECT_TRUE(isError);
    EXPECT_EQ(queued(), QStringList{field(u"unique_id"_qs)});

    restart();
    // The new balance must not leak into the old entry: the stored address is sent again exactly
    // as it was, with its old value, time and id.
    hints = 99;
    log->logHints(u"app_start"_qs);
    http.answer(u"app_start"_qs, "{}");
    EXPECT_EQ(http.waiting(), QStringList{lost});
    EXPECT_EQ(failEverything(), 5);

    log->logHints(u"sync"_qs);
    http.answer(u"sync"_qs, "{}");
    // A refusal still counts as an answer, so the file is removed.
    http.answer(lost, R"({"state":"error"})");
    EXPECT_EQ(queued(), QStringList());
    EXPECT_EQ(http.waiting(), QStringList());
}

// File names give the entry and file contents the address. After a single failure of the first
// entry the second can already be answered, and only the failed one keeps its file.
TEST_F(ServerLogTest, ADamagedEntryDoesNotHoldUpTheOthers)
{
    files.createFolder(folder);
    files.saveToFile(folder / u"1"_qs, "garbage");
    files.saveToFile(folder / u"2"_qs, "http://sound");
    log->logHints(u"sync"_qs);
    http.answer(u"sync"_qs, "{}");
    http.fail(u"garbage"_qs);
    http.answer(u"sound"_qs, "{}");
    EXPECT_EQ(queued(), QStringList{u"1"_qs});
}

TEST_F(ServerLogTest, DropsEntriesBeyondAThousandAndClearsOnlyTheDisk)
{
    files.createFolder(folder);
    // The folder is filled to the limit, so the failed sync must not raise the count above 1000.
    for (int id = 0; id < 1000; ++id)
        files.appendToFile(folder / QString::number(id), "http://old");
    log->logHints(u"sync"_qs);
    http.fail();
    EXPECT_EQ(queued().size(), 1000);

    // The files are gone, but the list already read into memory is still worked through: once one
    // old address is answered, the next one waits.
    log->clearCashe();
    EXPECT_FALSE(files.isExistsDir(folder));
    http.answer(u"old"_qs, "{}");
    EXPECT_EQ(http.waiting(), QStringList{u"http://old"_qs});
}

TEST_F(ServerLogTest, InTheSimulatorSendsOnlyInTestModeButStillNeedsAGetter)
{
    device.details.platform = PlatformKind::Simulator;
    log->logHints(u"sync"_qs);
    EXPECT_TRUE(http.sent.empty());
    log->setTestMode();
    log->logHints(u"sync"_qs);
    EXPECT_EQ(http.sent.size(), 1U);

    // A log without a getter throws even here, where without test mode nothing would be sent. The
    // mistake thus shows up during development.
    EXPECT_THROW(ServerLog(deployment, http, files, clock, device, user).logHints(u"sync"_qs), Error);
}

} // namespace
} // namespace kormela
