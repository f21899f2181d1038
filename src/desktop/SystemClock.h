/// The real time. It wakes the process only when a timer is due.
#pragma once

#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace kormela {

class SystemClock final : public Clock {
public:
    explicit SystemClock(EventLoop& loop);

    Milliseconds uptime() const override { return Milliseconds(sinceStart_.elapsed()); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }

private:
    void onTimerStarted() override { arm(); }
    void arm();

    QElapsedTimer sinceStart_;
    QTimer alarm_;
};

} // namespace kormela
