/*
 * Checks two countdowns of the shop by the text they show as the clock advances.
 */
#include "fixtures/TestStage.h"
#include "screens/shop/RevardVideoView.h"
#include "screens/shop/Timer.h"

#include <gtest/gtest.h>

namespace kormela::shop {
namespace {

struct Countdowns : TestStage, testing::Test {
    QString shown()
    {
        QStringList parts;
        for (const Sighting& text : texts())
            parts << text.name;
        return parts.join(u' ');
    }
};

TEST_F(Countdowns, TheSaleTimerHoldsItsFirstValueAndStopsAtZero)
{
    root.addWidget<Timer>({0, 100}, {.seconds = 25h + 1min + 1s});
    // The first second repeats the starting value, so after 3 s only two have been taken off:
    // 25:01:01 becomes 25:00:59. Hours run past 24 without turning into days.
    wait(1999ms);
    EXPECT_EQ(shown(), u"25 ч. 01 м. 01 с."_qs);
    wait(1001ms);
    EXPECT_EQ(shown(), u"25 ч. 00 м. 59 с."_qs);

    root.clear();
    QList<qint64> reports;
    // The listener gets the value after the one being shown, so the last report is -1, made while
    // zero is on screen.
    root.addWidget<Timer>({0, 100}, {.seconds = 2s, .listener = [&](Seconds next) { reports << next.count(); }});
    wait(10s);
    EXPECT_EQ(shown(), u"00 ч. 00 м. 00 с."_qs);
    EXPECT_EQ(reports, (QList<qint64>{1, 0, -1}));
}

TEST_F(Countdowns, TheVideoRowShowsNoHoursAndIsActiveAgainAfterZero)
{
    auto& row = root.addWidget<RevardVideoView>(ScreenGeometry::center, {});
    // 4000 s are 1 h 6 min 40 s, and the hour is dropped.
    row.showColldown(4000s);
    EXPECT_EQ(shown(), u"Следующее видео через: 06:40"_qs);
    row.showColldown(2s);
    wait(2s);
    EXPECT_EQ(shown(), u"Следующее видео через: 00:01"_qs);
    wait(1s);
    EXPECT_EQ(shown(), u"Получить подсказку за видео"_qs);

    row.blink();
    wait(1s);
    EXPECT_TRUE(seesImage(u"Images/rewarded-video.png"_qs));
}

} // namespace
} // namespace kormela::shop
