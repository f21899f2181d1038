/// The door through which every event enters the game, and the events that the system itself sends.
#pragma once

#include "base/Error.h"
#include "base/Signal.h"

#include <functional>
#include <memory>
#include <vector>

namespace kormela {

enum class SystemEvent { ApplicationSuspend, ApplicationResume, ApplicationExit };

struct KeyEvent {
    enum class Phase { Down, Up };

    QString keyName;
    Phase phase = Phase::Down;
    /// Set by the listener that takes the key.
    bool isConsumed = false;
};

class EventLoop {
public:
    /// Runs one handler. An exception that leaves it becomes `unhandledError`, and the loop goes on.
    void dispatch(const std::function<void()>& handler);

    /// Keeps the object until the event being handled is over, so that a listener may remove what it runs in.
    void releaseAfterEvent(std::shared_ptr<void> object);
    /// Frees what `releaseAfterEvent` holds. Only for shutting down; `dispatch` does it otherwise.
    void releaseNow();

    Signal<SystemEvent> system;
    Signal<KeyEvent&> key;
    /// The screen changed its size or orientation.
    Signal<> orientation;
    Signal<const Failure&> unhandledError;

private:
    void report(const Failure& failure);

    int depth_ = 0;
    bool isReporting_ = false;
    std::vector<std::shared_ptr<void>> released_;
};

} // namespace kormela
