/*
 * Drives the synchroniser against a real SQLite catalogue and an HTTP client that parks requests
 * until they are answered. A test starts a sync, answers requests by part of their address, then
 * compares the rows, the settings and the callback results gathered in `failures`. An answer runs
 * its callback at once, so a request that follows from it is already in `http.sent` on the next
 * line.
 */
#include "services/sync/Synchronizer.h"

#include "base/Json.h"
#include "support/TestAccount.h"

#include <gmock/gmock.h>

namespace kormela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QByteArray OK = R"({"message": "ok"})";

// TestPlatform has to stay ahead of TestAccount: bases are built in the order listed, and the
// account's constructor already uses the platform's files and clock.
struct SynchronizerTest : testing::Test, TestPlatform, TestAccount {
    SynchronizerTest() : TestAccount(*this, http) {}

    /// The JSON at the end of the last request's address.
    QJsonValue uploaded() const
    {
        // Splitting comes before decoding, so a "=" within the JSON cannot cut it short as long as
        // it was sent as %3D.
        return json::decode(QByteArray::fromPercentEncoding(http.sent.back().url.section(u'=', -1).toUtf8()));
    }
    void receiveProgress(const QByteArray& rows)
    {
        sync.syncDb(owner, record());
        http.answer(u"get/scanwords/"_qs, rows);
    }
};

TEST_F(SynchronizerTest, WithoutATokenOnlyMarksAndCommentCountsAreFetched)
{
    user.hash.reset();
    EXPECT_EQ(sync.getMaxTimeSync(), 0s);
    sync.syncFull(owner, record());
    EXPECT_EQ(sync.getMaxTimeSync(), 20s);

    EXPECT_EQ(http.sent.size(), 1);
    // An id may be text or a number. The other entries lack a mark or an id, are no object, or
    // name an unknown puzzle; they are skipped without making the sync a failure.
    http.answer(u"get/mark"_qs, R"([{"id": "1", "mark": "4.5"}, {"id": 2}, {"mark": 3}, 7, {"id": 99, "mark": 1}])");
    http.answer(u"get/comment_count"_qs, R"([{"id": 2, "count": 6}])");

    EXPECT_EQ(row(1).mark, 4.5);
    EXPECT_EQ(row(2).mark, std::nullopt);
    EXPECT_EQ(row(2).comments_count, 6);
    EXPECT_THAT(failures, ElementsAre(false));
    EXPECT_EQ(sync.getLastTimeSync(), clock.unixTime());
    EXPECT_EQ(http.sent.size(), 2);
}

TEST_F(SynchronizerTest, AFailedStepDoesNotStopTheNext)
{
    sync.syncFull(owner, record());
    http.fail(u"get/settings/"_qs);
    http.answer(u"set/settings/"_qs, OK); // They are sent all the same.
    http.answer(u"get/scanwords/"_qs, R"([{"scanword_id": 1, "percent": 5}])");

    EXPECT_EQ(row(1).percent, 5);
    EXPECT_THAT(failures, ElementsAre(true));
    EXPECT_EQ(sync.getLastTimeSync(), -1);
    EXPECT_THAT(hintLog, IsEmpty());
}

TEST_F(SynchronizerTest, TheHigherScoreDecidesWhoseSettingsHold)
{
    config.setUser(user);
    config.setUserFacebookId(u"fb"_qs);
    config.addScore(120);
    QJsonObject local = config.getSettingsTable();
    const QJsonValue account = local.take(u"user");

    config.addHints(5);
    sync.syncSettings();
    // A rating of 120 does not beat the local score, so the local settings are uploaded. The 121
    // below does, so the server's are adopted and nothing is sent back.
    http.answer(u"get/settings/"_qs, R"({"settings": {"rating": 120, "hints": {"count": 3}}})");
    EXPECT_EQ(uploaded(), local);
    EXPECT_THAT(hintLog, IsEmpty());

    http.sent.clear();
    sync.syncSettings(owner, record());
    http.answer(u"get/settings/"_qs, R"({"settings": {"rating": 121, "hints": {"count": 3}, "user": {"id": 666}}})");
    EXPECT_EQ(config.getScore(), 121);
    EXPECT_EQ(config.getHints(), 3);
    EXPECT_EQ(config.getSettingsTable().value(u"user"), account);
    EXPECT_EQ(http.sent.size(), 1);
    EXPECT_THAT(hintLog, ElementsAre(u"sync"_qs));
}

TEST_F(SynchronizerTest, AWaitingRowYieldsOnlyToMoreClues)
{
    struct Case {
        const char* localWords;
        int localPercent;
        bool isWaiting;
        const char* remote;
        int winningPercent;
    };
    // For a waiting row the number of clues decides, not the percentage: 3 against 3 keeps 30 over
    // 31, while 4 against 3 takes 40. A finished puzzle outranks a longer list, and an unreadable
    // local list loses to a single clue. A row that is not waiting takes even lower values from
    // the server, unless one has the wrong type.
    for (const Case& test : {
             Case{"[1,2,3]", 30, true, R"("words_ids": "[4,5,6]", "percent": 31)", 30},
             Case{"[1,2,3]", 30, true, R"("words_ids": "[1,2,3,4]", "percent": "40")", 40},
             Case{"[1,2,3]", 30, true, R"("words_ids": "[]", "percent": 100)", 100},
             Case{"[1]", 100, true, R"("words_ids": "[1,2,3]", "percent": 30)", 100},
             Case{"[1,", 30, true, R"("words_ids": "[1]", "percent": 10)", 10},
             Case{"[1,2,3]", 30, false, R"("words_ids": "[1]", "percent": 10)", 10},
             Case{"[1,2,3]", 30, false, R"("words_ids": {}, "percent": 10)", 30},
             Case{"[1,2,3]", 30, false, R"("percent": "lots")", 30},
         }) {
        SCOPED_TRACE(test.remote);
        play(1, QLatin1String(test.localWords), test.localPercent);
        // In `is_sync`, 0 marks a row that waits for upload and NULL one that does not.
        if (!test.isWaiting)
            catalog.execute(u"UPDATE scanword SET is_sync = NULL"_qs);

        receiveProgress(QByteArray(R"([{"scanword_id": 1, )") + test.remote + "}]");

        EXPECT_EQ(row(1).percent, test.winningPercent);
        EXPECT_EQ(waitingCount(), test.isWaiting);
        // A waiting row is uploaded even when the server's values won. Without one, the last
        // address holds no such element, for which Qt gives Undefined.
        EXPECT_EQ(uploaded()[0][u"percent"], test.isWaiting ? QJsonValue(test.winningPercent) : QJsonValue::Undefined);
    }
}

TEST_F(SynchronizerTest, ColumnsThatTheServerLacksAreCleared)
{
    const ScanwordRow fresh = row(1);
    catalog.execute(
        u"UPDATE scanword SET words_ids = '[1]', percent = 5, solving_time = 1, solving_start = 2, status = 3"_qs);

    receiveProgress(R"([{"scanword_id": 1, "words_ids": null}])");

    EXPECT_EQ(row(1), fresh);
    EXPECT_EQ(row(2).percent, 5);
}

TEST_F(SynchronizerTest, ANewAccountUploadsAndARowThatChangesMeanwhileKeepsWaiting)
{
    play(1, u"[1]"_qs, 10);
    play(2, u"[1,2]"_qs, 100);
    storage.saveSolvingTime(2, 61s);

    receiveProgress("[]");
    EXPECT_THAT(failures, ElementsAre(false));
    // The finished puzzle goes out with "[]" for its clues, though the catalogue keeps them.
    EXPECT_EQ(uploaded(), json::decode(R"([{"id": 1, "words_ids": "[1]", "percent": 10, "status": 0},
        {"id": 2, "words_ids": "[]", "percent": 100, "status": 0, "solving_time": "61"}])"));

    // The acceptance below covers only the state that was sent, so a row played on in the meantime
    // must go on waiting.
    play(1, u"[1,2]"_qs, 20);
    http.answer(u"set/scanwords/"_qs, OK);
    EXPECT_EQ(row(1).is_sync, 0);
    EXPECT_EQ(row(2).is_sync, std::nullopt);
    EXPECT_EQ(row(2).words_ids, u"[1,2]"_qs);
}

TEST_F(SynchronizerTest, OnlyTheRowsOfARefusedRequestKeepWaiting)
{
    for (int id = 4; id <= 200; ++id)
        addTestPuzzle(catalog, id);
    catalog.execute(u"UPDATE scanword SET is_sync = 0, percent = 10, words_ids = '[1,2,3]'"_qs);

    sync.sendNotSyncScanwordsToServer();
    ASSERT_GT(http.sent.size(), 2);
    // The last request is the one left to be refused, because `uploaded()` can read only its rows.
    while (http.waiting().size() > 1)
        http.answer({}, OK);
    http.answer({}, R"({"message": "error"})");

    EXPECT_EQ(waitingCount(), uploaded().toArray().size());
}

TEST_F(SynchronizerTest, AFailedWriteLeavesNoRowMergedAndIsReported)
{
    for (int failing : {1, 2, 3}) {
        // The trigger fails the update of the first, the middle and the last row in turn. With 3,
        // the two earlier updates must be undone as well.
        catalog.execute(u"CREATE TRIGGER broken BEFORE UPDATE ON scanword WHEN new.id = %1 "
                        "BEGIN SELECT RAISE(ABORT, 'disk'); END"_qs.arg(failing));
        receiveProgress(R"([{"scanword_id": 1, "percent": 5}, {"scanword_id": 2, "percent": 5},
                            {"scanword_id": 3, "percent": 5}])");
        EXPECT_EQ(storage.getCountBeganScanwords(), 0);
        catalog.execute(u"DROP TRIGGER broken"_qs);
    }
    EXPECT_THAT(failures, ElementsAre(true, true, true));
}

TEST_F(SynchronizerTest, ThePurchaseCountIsResetOnlyWhenAccepted)
{
    preferences.save(u"count_trasactions"_qs, 2);
    for (int i = 0; i < 3; ++i)
        sync.syncCountTransactions(owner, record());

    http.fail(u"transactions_count=2"_qs);
    // A refusal in the body keeps the count but, unlike a lost connection, is not reported as a
    // failure.
    http.answer({}, R"({"state": "error"})");
    EXPECT_EQ(preferences.value(u"count_trasactions"_qs), 2);
    http.answer({}, R"({"state": "ok"})");
    EXPECT_EQ(preferences.value(u"count_trasactions"_qs), 0);
    EXPECT_THAT(failures, ElementsAre(true, false, false));
}

} // namespace
} // namespace kormela
