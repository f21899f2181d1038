/*
 * Tests the time bookkeeping that decides nothing itself but supplies sums, dates and records to
 * others. A manual clock makes the durations exact, and a second set of objects over the same
 * files stands in for the next run.
 */
#include "services/config/TimeEvents.h"

#include "model/settings/User.h"
#include "support/TestCatalog.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

struct TimeEventsTest : testing::Test, TestPlatform {
    Catalog catalog;
    User user;
    TimeEvents events{clock, preferences, catalog, user};
};

TEST_F(TimeEventsTest, OnlyTheTotalUseTimeOutlivesARun)
{
    clock.advance(1500ms);
    events.updateLastShowPopupBuy();
    EXPECT_EQ(events.getLastShowPopupBuy(), clock.unixTime());
    events.updateSumTimeSessions();

    // The second clock goes on from the first, and the preferences are read again from disk. The
    // total is therefore 1500 + 2000 = 3500 milliseconds, while the popup time starts again from
    // 0.
    ManualClock nextClock(loop, clock.now());
    Preferences reread(files);
    TimeEvents nextRun(nextClock, reread, catalog, user);
    nextClock.advance(2s);
    nextRun.updateSumTimeSessions();
    EXPECT_EQ(reread.value(u"sumTimeSessions"_qs), 3500);
    EXPECT_EQ(nextRun.getLastShowPopupBuy(), 0);
}

TEST_F(TimeEventsTest, TheBestTimeIsTheLeastNumberAmongSolvedPuzzles)
{
    createTestCatalog(catalog, files, 4);
    EXPECT_EQ(events.getBestSolvingTime(), 0s);
    // As text "100" would sort before "95", so the result 95 proves a comparison by number. The 5
    // seconds of the third puzzle don't count, as it is solved to only 99 percent.
    for (const auto& [id, percent, time] : {std::tuple{1, 100, 100}, {2, 100, 95}, {3, 99, 5}})
        catalog.execute(u"UPDATE scanword SET percent = ?, solving_time = ? WHERE id = ?"_qs, {percent, time, id});
    EXPECT_EQ(events.getBestSolvingTime(), 95s);
}

TEST_F(TimeEventsTest, ReadsTheAccountsDateAsLocalTime)
{
    EXPECT_EQ(events.getUserDateAdded(), 0);
    // The month has a single digit and must still be parsed. The expected value lies 7 seconds
    // after the clock's start, matching the seconds in the text; without a date the result is 0.
    user.date_added = u"2024-3-15 12:00:07"_qs;
    EXPECT_EQ(events.getUserDateAdded(), clock.unixTime() + 7);
}

} // namespace
} // namespace kormela
