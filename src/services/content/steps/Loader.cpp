#include "services/content/steps/Loader.h"

#include <QDebug>

#include <utility>

namespace kormela::steps {
namespace {

using Phase = QueueEvent::Phase;

constexpr Milliseconds TIMEOUT = 10s;

} // namespace

void Loader::download(Owner owner, Queue queue, Listener listener)
{
    if (status_ == Status::Busy) {
        qWarning() << "thread is busy";
        return;
    }
    if (!canLoad(queue))
        return;
    status_ = Status::Busy;
    queue_ = std::move(queue);
    done_ = 0;
    listener_ = guarded(std::move(owner), std::move(listener));
    startNext();
}

void Loader::stop()
{
    request_.cancel();
    status_ = Status::Ready;
    queue_.clear();
    done_ = 0;
    listener_ = {};
}

void Loader::startNext()
{
    const QueueEntry& entry = queue_[done_];
    request_ = http_.download(
        lifetime_, {.url = entry.url, .timeout = TIMEOUT}, {entry.filename, entry.baseDir},
        [this](const HttpResponse& response) { onEnded(response); },
        [this, entry](const DownloadProgress& progress) {
            report({progress.bytesTransferred == 0 ? Phase::Began : Phase::Progress, entry, progress});
        });
}

void Loader::onEnded(const HttpResponse& response)
{
    QueueEvent event{.phase = Phase::Ended, .entry = queue_[done_], .response = response};
    if (!response.isOk() && !event.entry.optional) {
        event.phase = Phase::Abort;
    } else if (++done_ < queue_.size()) {
        startNext();
    } else {
        event.phase = Phase::Finalize;
        status_ = Status::Ready;
    }
    report(event);
}

void Loader::report(const QueueEvent& event) const
{
    // A copy, because the listener may stop this queue or start another.
    const Listener listener = listener_;
    listener(event);
}

} // namespace kormela::steps
