/*
 * Moves time by hand, from one due moment to the next.
 */
#include "platform/ManualClock.h"

#include <algorithm>

namespace kormela {

ManualClock::ManualClock(EventLoop& loop, QDateTime start) : Clock(loop), start_(std::move(start)) {}

void ManualClock::advance(Milliseconds duration, const std::function<void()>& beforeStep)
{
    const Milliseconds end = uptime_ + duration;
    do {
        if (beforeStep)
            beforeStep();
        // An overdue moment cannot turn the uptime back, and one beyond the end cannot push it
        // past the end.
        uptime_ = std::clamp(nextDue().value_or(end), uptime_, end);
    } while (fireNextDue());
}

} // namespace kormela
