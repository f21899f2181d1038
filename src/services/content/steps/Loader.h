/// Downloads a queue of files one after another, for a start-up that goes step by step.
#pragma once

#include "base/Lifetime.h"
#include "platform/File.h"
#include "platform/Http.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

namespace kormela::steps {

struct QueueEntry {
    QString url;
    QString filename;
    Folder baseDir = Folder::Documents;
    /// The queue goes on when this entry fails.
    bool optional = false;
};

struct QueueEvent {
    /// The entry that stops the queue ends with `Abort`, and the last one with `Finalize`.
    enum class Phase { Began, Progress, Ended, Abort, Finalize };

    Phase phase = Phase::Began;
    QueueEntry entry;
    /// While the entry runs.
    DownloadProgress progress;
    /// Once it has ended.
    HttpResponse response;
};

class Loader {
public:
    using Queue = std::vector<QueueEntry>;
    using Listener = std::function<void(const QueueEvent&)>;
    enum class Status { Ready, Busy };
    struct QueueSize {
        std::size_t done = 0;
        std::size_t total = 0;
    };

    explicit Loader(Http& http) : http_(http) {}

    static bool canLoad(const Queue& queue) { return !queue.empty(); }

    /// Refused while busy, which an aborted queue stays until `stop`.
    void download(Owner owner, Queue queue, Listener listener);
    void stop();

    Status status() const { return status_; }
    QueueSize getQueueSize() const { return {done_, queue_.size()}; }

private:
    void startNext();
    void onEnded(const HttpResponse& response);
    void report(const QueueEvent& event) const;

    Http& http_;
    Status status_ = Status::Ready;
    Queue queue_;
    std::size_t done_ = 0;
    Listener listener_;
    Handle request_;
    Lifetime lifetime_;
};

} // namespace kormela::steps
