/*
 * Checks how solving progress is written to the scanword table and read back. Five puzzles are
 * created for each test, and the storage takes its time from a clock that the test moves by hand.
 * Progress passes from untouched through opened and begun to completed, and that ladder drives the
 * counts, the upload flag and the best times. Tests that look at the upload flag clear it in
 * between, as if the uploads had been accepted.
 */
#include "model/catalogue/ScanwordStorage.h"

#include "base/Json.h"
#include "support/TestCatalog.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

struct ScanwordStorageTest : testing::Test, TestPlatform {
    ScanwordStorageTest() { createTestCatalog(catalog, files, 5); }
    // The flag is 0 while a puzzle waits for upload. NULL compares unequal to 0 and so means that
    // nothing is waiting.
    bool isWaiting(int id) const { return storage.getScanwordDataById(id).value().is_sync == 0; }
    void acceptUploads() { catalog.execute(u"UPDATE scanword SET is_sync = NULL"_qs); }

    Catalog catalog;
    ScanwordStorage storage{catalog, clock};
};

TEST_F(ScanwordStorageTest, ProgressIsStoredInItsColumns)
{
    const UnixTime start = clock.unixTime();
    storage.setSolvingStart(2);
    clock.advance(5s);
    // Five seconds later the start is set again, but the first one must stay; the expected row
    // holds the earlier time.
    storage.setSolvingStart(2);
    storage.saveSolvingTime(2, 125s);
    storage.saveWords(2, u"[1,4]"_qs);
    storage.setPercentComplete(2, 37);
    storage.setMark(2, 4);

    QJsonObject expected = json::decode(R"({"id": 2, "name": "Puzzle 2", "path": "1/2/", "cover": "2.png",
        "series_id": 1, "status": 0, "mark": 4, "solving_time": "125", "percent": 37, "is_sync": 0,
        "words_ids": "[1,4]"})")
                               .toObject();
    expected[u"solving_start"] = QString::number(start);
    EXPECT_EQ(storage.getScanwordDataByScanwordPath(u"1/2/"_qs).value().toJson(), expected);
    EXPECT_EQ(storage.getSolvingStartTime(2), start);
    EXPECT_EQ(storage.getSolvingTime(2), 125s);
    EXPECT_EQ(storage.getSolvingTime(1), 0s);
    // Joining with an empty text shows the time as stored, so 125.0 would not match.
    EXPECT_EQ(SQLiteHelper::selectInteger(
                  catalog, u"SELECT id FROM scanword WHERE typeof(mark) = 'integer' AND solving_time || '' = '125'"_qs),
              2);
    EXPECT_EQ(storage.getSeriesList(), std::vector{(SeriesRow{1, u"Series 1"_qs, u"series/1.zip"_qs})});
}

TEST_F(ScanwordStorageTest, TheLadderDecidesCountsUploadsAndWhatCanBeBegun)
{
    storage.setScanwordStatusOpen(2);
    storage.setPercentComplete(3, 1);
    storage.setPercentComplete(4, 99);
    storage.setScanwordStatusComplete(5);
    EXPECT_EQ(storage.getCountBeganScanwords(), 2);
    EXPECT_EQ(storage.getCountCompletedScanwords(), 1);

    acceptUploads();
    // The flags were just cleared, so those found below come from this call. It marks puzzles 3 to
    // 5; puzzle 2, merely opened, is left out, and raising it to 1 percent afterwards does not
    // mark it either.
    storage.setNotSyncStatus();
    for (const auto& [id, percent] : {std::pair{1, 1}, {2, 1}, {3, 1}, {4, 99}, {5, 100}}) {
        storage.trySetStatusFromOpenNewToBegan(id);
        EXPECT_EQ(storage.getPercentComplete(id), percent);
        EXPECT_EQ(storage.isCompletedScanword(id), id == 5);
        EXPECT_EQ(isWaiting(id), id >= 3) << id;
    }
}

TEST_F(ScanwordStorageTest, AWinWaitsForUploadButReopeningDoesNot)
{
    storage.setPercentComplete(1, 90);
    EXPECT_FALSE(isWaiting(1));
    for (int id : {1, 2}) {
        storage.setScanwordStatusComplete(id);
        EXPECT_TRUE(isWaiting(id));
        acceptUploads();
        // Completing a puzzle that is already complete must not queue it a second time.
        storage.setScanwordStatusComplete(id);
        EXPECT_FALSE(isWaiting(id));
    }
}

TEST_F(ScanwordStorageTest, BestTimesAreComparedAsNumbers)
{
    for (int id : {1, 2, 3, 4})
        storage.setScanwordStatusComplete(id);
    // As texts "100" sorts before "99", so a comparison of texts would choose the wrong time.
    // Puzzle 5 is faster than both but not completed, so its second does not count.
    storage.saveSolvingTime(1, 100s);
    storage.saveSolvingTime(2, 99s);
    storage.saveSolvingTime(5, 1s);
    EXPECT_EQ(storage.getBestSolvingTime(), 99s);

    storage.saveSolvingTime(3, 0s);
    EXPECT_EQ(storage.getBestSolvingTime(), 0s);
    // The best time accepts a 0, but the search for the puzzle passes over it and finds the 99
    // seconds of puzzle 2.
    EXPECT_EQ(storage.getBestSolvingTimeScanword().value().id, 2);
}

TEST_F(ScanwordStorageTest, AClosedCatalogueHasNothing)
{
    catalog.close();
    // With the catalogue closed the write is dropped without an exception, and the reads below
    // give their fallback values.
    storage.setScanwordStatusComplete(1);

    EXPECT_FALSE(storage.isCompletedScanword(1));
    EXPECT_EQ(storage.getBestSolvingTime(), 0s);
    EXPECT_EQ(storage.getScanwordPath(1), std::nullopt);
    EXPECT_EQ(storage.getScanwordName(1), u"unnamed"_qs);
}

} // namespace
} // namespace kormela
