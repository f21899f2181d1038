/// A clock that moves only when told to, for tests and the driver.
#pragma once

#include "platform/Clock.h"

namespace kormela {

class ManualClock final : public Clock {
public:
    ManualClock(EventLoop& loop, QDateTime start);

    Milliseconds uptime() const override { return uptime_; }
    QDateTime now() const override { return start_.addMSecs(uptime_.count()); }

    /// Fires every timer that falls due, each at its own moment. `beforeStep` runs before the time moves, each time.
    void advance(Milliseconds duration, const std::function<void()>& beforeStep = {});

private:
    QDateTime start_;
    Milliseconds uptime_{};
};

} // namespace kormela
