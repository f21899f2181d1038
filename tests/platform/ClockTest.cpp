/*
 * Checks the timers of the test clock, which fire while advance moves time forward. Handlers note
 * the uptime at which they ran, so the tests compare exact moments without waiting.
 */
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace kormela {
namespace {

using testing::ElementsAre;

struct ClockTest : testing::Test, TestPlatform {
    std::vector<qint64> moments;
    std::function<void()> record = [this] { moments.push_back(clock.uptime().count()); };
};

TEST_F(ClockTest, FiresEachTimerAtItsOwnMoment)
{
    clock.every(owner, 100ms, record, 3);
    // The inner timer is set at 150 with no delay and must still fire at 150, within the same
    // advance.
    clock.after(owner, 150ms, [&] { clock.after(owner, 0ms, record); });
    clock.advance(8 * 24h);
    EXPECT_THAT(moments, ElementsAre(100, 150, 200, 300));
    EXPECT_FALSE(clock.nextDue());
}

TEST_F(ClockTest, DropsTimersThatAreCancelledOrOrphanedEvenFromInside)
{
    Handle self;
    // Both handlers go on to call record after ending their own timer, so the running handler has
    // to stay alive until it returns.
    self = clock.every(owner, 10ms, [&] {
        self.cancel();
        record();
    });
    auto scene = std::make_unique<Lifetime>();
    clock.every(*scene, 20ms, [&] {
        scene.reset();
        record();
    });
    clock.advance(1s);
    EXPECT_THAT(moments, ElementsAre(10, 20));
    EXPECT_FALSE(self.isActive());
}

TEST_F(ClockTest, AFailingHandlerIsReportedAndTheLoopGoesOn)
{
    // Even an error thrown by the reporter must not keep the timer at 20 from firing.
    loop.unhandledError.connect(owner, [](const Failure&) { throw Error(u"the reporter fails too"_qs); });
    clock.after(owner, 10ms, [] { throw Error(u"boom"_qs); });
    clock.after(owner, 20ms, record);
    clock.advance(1s);
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(u"boom"_qs));
    EXPECT_THAT(moments, ElementsAre(20));
}

} // namespace
} // namespace kormela
