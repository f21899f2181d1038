#include "desktop/SystemClock.h"

#include <algorithm>

namespace kormela {

SystemClock::SystemClock(EventLoop& loop) : Clock(loop)
{
    sinceStart_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    // One timer for each turn of Qt's loop, so that input and painting get their share.
    alarm_.callOnTimeout([this] {
        fireNextDue();
        arm();
    });
}

void SystemClock::arm()
{
    if (const auto due = nextDue())
        alarm_.start(std::clamp<Milliseconds>(*due - uptime(), 0ms, 24h));
}

} // namespace kormela
