/// The time and the timers. Nothing in the game reads or waits for the time in any other way.
#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"
#include "base/Time.h"

#include <QDateTime>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace kormela {

class EventLoop;

class Clock {
public:
    static constexpr int FOREVER = 0;

    explicit Clock(EventLoop& loop);
    virtual ~Clock();

    /// Time since the application started. It never jumps.
    virtual Milliseconds uptime() const = 0;
    /// The device's local date and time.
    virtual QDateTime now() const = 0;
    UnixTime unixTime() const { return now().toSecsSinceEpoch(); }

    /// Calls back once, in an event of its own even when the delay is zero.
    Handle after(Owner owner, Milliseconds delay, std::function<void()> callback);
    /// Calls back `times` times, the first time one interval from now.
    Handle every(Owner owner, Milliseconds interval, std::function<void()> callback, int times = FOREVER);

    /// The uptime at which the next timer is due.
    std::optional<Milliseconds> nextDue();

protected:
    /// Fires the earliest timer when it is due; timers of one moment fire in the order they were started.
    bool fireNextDue();
    /// A timer was started; `nextDue` may now be earlier.
    virtual void onTimerStarted() {}

private:
    struct Timer;

    EventLoop& loop_;
    std::multimap<Milliseconds, std::shared_ptr<Timer>> timers_;
};

} // namespace kormela
