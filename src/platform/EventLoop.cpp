/*
 * Runs handlers, nested ones too, behind one exception barrier, and frees released objects once
 * the outermost handler has ended.
 */
#include "platform/EventLoop.h"

#include <QDebug>
#include <QScopedValueRollback>

#include <utility>

namespace kormela {

void EventLoop::dispatch(const std::function<void()>& handler)
{
    {
        const QScopedValueRollback nested(depth_, depth_ + 1);
        try {
            handler();
        } catch (const std::exception& exception) {
            report(Failure::of(exception));
        }
    }
    // The rollback above has already restored the depth, so zero means that no handler is running.
    if (depth_ == 0)
        releaseNow();
}

void EventLoop::releaseAfterEvent(std::shared_ptr<void> object)
{
    released_.push_back(std::move(object));
}

void EventLoop::releaseNow()
{
    // A destructor may release more.
    while (!released_.empty())
        std::exchange(released_, {}).clear();
}

void EventLoop::report(const Failure& failure)
{
    qWarning().noquote() << "Unhandled error:" << failure.message << failure.stackTrace;
    // A listener that throws during a report leads back here; stopping after the log line prevents
    // endless recursion.
    if (isReporting_)
        return;
    const QScopedValueRollback reporting(isReporting_, true);
    dispatch([&] { unhandledError.emit(failure); });
}

} // namespace kormela
