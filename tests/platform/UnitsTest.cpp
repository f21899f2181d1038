/*
 * Checks the platform helpers against values worked out beforehand: pixel density, banner height,
 * calendar arithmetic and the time taken from a server answer. The fixture supplies a fake device,
 * clock, preferences and network, so a test sets its input there, calls the helper and compares
 * the result. The one piece of state outside the fixture is the process time zone, which the test
 * that changes it also puts back.
 */
#include "platform/BannerHeight.h"
#include "platform/DateLib.h"
#include "platform/DpiLib.h"
#include "support/TestPlatform.h"

#include <QScopeGuard>

#include <gmock/gmock.h>

#include <ctime>

namespace kormela {
namespace {

struct UnitsTest : testing::Test, TestPlatform {};

TEST_F(UnitsTest, IosDensityComesFromTheHardwareIdentifier)
{
    // The first entry spells out `std::tuple` so that the braced list has a type; the other
    // entries convert to it. An identifier such as "iPhone7,3" or "x86_64" is expected to end at
    // 163, although its model is a phone.
    for (const auto& [model, identifier, expected] : {std::tuple{"iPhone", "iPhone7,1", 401},
                                                      {"iPhone", "iPhone10,3", 458},
                                                      {"iPad", "iPad6,3", 264},
                                                      {"iPhone", "iPhone7,3", 163},
                                                      {"iPod", "iPod9,1", 163},
                                                      {"iPhone", "x86_64", 163},
                                                      {"Watch", "Watch1,1", 326}})
        EXPECT_EQ(DpiLib::density({.platform = PlatformKind::Ios, .model = model, .architectureInfo = identifier}),
                  expected)
            << identifier;
    EXPECT_EQ(DpiLib::density({.platform = PlatformKind::Simulator}), 300);
}

TEST_F(UnitsTest, BannerHeightFollowsTheScreenUntilAdsAreRemoved)
{
    // Two pixels to the content unit.
    device.details.screenPixels = {640, 1440};
    // An Android dp is one pixel at 160 dpi. At 576 dpi it is 3.6 pixels or 1.8 units, so 57.6
    // units are 32 dp on a screen 400 dp high. At 320 dpi a dp is one unit, and at 160 dpi half a
    // unit, which makes 45 units 90 dp.
    for (const auto& [density, expected] : {std::pair{576, 32 * 1.8}, {320, 50.0}, {160, 45.0}}) {
        device.details.androidDisplayApproximateDpi = density;
        EXPECT_DOUBLE_EQ(getBannerHeight(device.info(), preferences), expected) << density;
    }
    // The density is still 160 from the last pass, which gave 45, so the zero comes from the
    // preference alone.
    preferences.save(PREFERENCE_REMOVE_AD, true);
    EXPECT_EQ(getBannerHeight(device.info(), preferences), 0);
}

TEST_F(UnitsTest, CalendarArithmeticBorrowsFromTheEarlierMonth)
{
    EXPECT_EQ(DateLib::getCurrentDateTable(clock), QDateTime({2024, 3, 15}, {0, 0}));
    EXPECT_EQ(DateLib::getTomorrowDateTable(clock), QDateTime({2024, 3, 16}, {0, 0}));
    // The earlier moment goes first, hence `swapped`. Seconds borrow a minute (5 - 50 + 60 = 15),
    // and the borrowing runs on up to the days: 2 - 30 - 1 = -29, plus the 30 days of November, is
    // 1. December's 31 would give 2.
    EXPECT_EQ(
        DateLib::timeDiff(QDateTime({2022, 11, 30}, {23, 59, 50}).toSecsSinceEpoch(),
                          QDateTime({2024, 1, 2}, {1, 0, 5}).toSecsSinceEpoch()),
        (DateLib::TimeDifference{.sec = 15, .min = 0, .hour = 1, .day = 1, .month = 1, .year = 1, .swapped = true}));
}

TEST_F(UnitsTest, AChangeOfTheClocksAddsNoHourToADifference)
{
    // The old zone is captured before it is overwritten. An unset variable is unset again rather
    // than left empty, and `tzset` makes the C library read the change.
    const auto restore = qScopeGuard([wasSet = qEnvironmentVariableIsSet("TZ"), zone = qgetenv("TZ")] {
        wasSet ? qputenv("TZ", zone) : qunsetenv("TZ");
        tzset();
    });
    // A POSIX rule: one hour ahead of UTC, with summer time from the last Sunday of March to the
    // last Sunday of October. In 2024 these are 31 March and 27 October.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();

    const auto noon = [](int month, int day) { return QDateTime({2024, month, day}, {12, 0}).toSecsSinceEpoch(); };
    using Difference = DateLib::TimeDifference;
    // From noon to noon 23 hours pass in March, which is less than a day, and 25 in October, which
    // is a day and an hour.
    EXPECT_EQ(DateLib::timeDiff(noon(3, 31), noon(3, 30)), (Difference{.hour = 23}));
    EXPECT_EQ(DateLib::timeDiff(noon(10, 27), noon(10, 26)), (Difference{.hour = 1, .day = 1}));
    EXPECT_EQ(DateLib::timeDiff(noon(7, 2), noon(7, 1)), (Difference{.day = 1}));
}

TEST_F(UnitsTest, ServerTimeNeedsAHealthyDatedAnswer)
{
    std::vector<std::optional<UnixTime>> times;
    const auto answer = [&](const HttpResponse& response) {
        DateLib::getServerTime(owner, http, deployment, [&](auto time) { times.push_back(time); });
        http.answer(u"status.json"_qs, response);
    };
    const QString date = u"Tue, 14 Nov 2023 22:13:20 GMT"_qs;
    answer({.status = 200, .headers = {{u"date"_qs, date}}, .body = R"({"kv_status":"ok"})"});
    answer({.status = 200, .headers = {{u"date"_qs, date}}, .body = R"({"kv_status":"down"})"});
    answer({.status = 200, .headers = {{u"date"_qs, u"yesterday"_qs}}, .body = R"({"kv_status":"ok"})"});
    answer({.isError = true});
    // Four answers lead to just two callbacks, so a caller cannot count on being called after each
    // request. The date in the first answer is exactly 1,700,000,000 seconds after the epoch.
    EXPECT_THAT(times, testing::ElementsAre(1'700'000'000, std::nullopt));
    EXPECT_EQ(http.sent.front().timeout, 5s);
}

} // namespace
} // namespace kormela
