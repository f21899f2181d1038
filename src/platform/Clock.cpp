/*
 * Keeps the timers sorted by the uptime at which they are due, so the first one is the next to
 * fire. A derived clock learns from `onTimerStarted` and `nextDue` when to call `fireNextDue`,
 * which fires one timer at most.
 */
#include "platform/Clock.h"

#include "platform/EventLoop.h"

#include <algorithm>

namespace kormela {

struct Clock::Timer : Operation {
    Owner owner;
    Milliseconds interval{};
    int timesLeft = 1;
    std::function<void()> callback;

    bool isLive() const { return !isOver() && owner.isAlive(); }
};

Clock::Clock(EventLoop& loop) : loop_(loop) {}

Clock::~Clock() = default;

Handle Clock::after(Owner owner, Milliseconds delay, std::function<void()> callback)
{
    return every(std::move(owner), delay, std::move(callback), 1);
}

Handle Clock::every(Owner owner, Milliseconds interval, std::function<void()> callback, int times)
{
    auto timer = std::make_shared<Timer>();
    timer->owner = std::move(owner);
    // A timer that repeats without any delay would never let the time move on.
    timer->interval = std::max(interval, times == 1 ? 0ms : 1ms);
    timer->timesLeft = times;
    timer->callback = std::move(callback);

    // `nextDue` drops dead timers only from the front; this clears those that wait further back.
    std::erase_if(timers_, [](const auto& entry) { return !entry.second->isLive(); });
    timers_.emplace(uptime() + timer->interval, timer);
    onTimerStarted();
    return Handle(timer);
}

std::optional<Milliseconds> Clock::nextDue()
{
    while (!timers_.empty() && !timers_.begin()->second->isLive())
        timers_.erase(timers_.begin());
    if (timers_.empty())
        return std::nullopt;
    return timers_.begin()->first;
}

bool Clock::fireNextDue()
{
    const auto due = nextDue();
    const Milliseconds present = uptime();
    if (!due || *due > present)
        return false;

    // Taken out before its callback runs, which may itself start timers and so change the map.
    const std::shared_ptr<Timer> timer = timers_.extract(timers_.begin()).mapped();
    if (timer->timesLeft == 1) {
        timer->finish();
    } else {
        if (timer->timesLeft != FOREVER)
            --timer->timesLeft;
        // Keeps the rhythm when slightly late, and does not make up for ticks lost in a long stall.
        const Milliseconds next = *due + timer->interval;
        // With an interval of 50 and a tick due at 100, firing at 120 sets the next for 150, but
        // firing at 260 sets it for 310.
        timers_.emplace(next > present ? next : present + timer->interval, timer);
    }
    loop_.dispatch(timer->callback);
    return true;
}

} // namespace kormela
