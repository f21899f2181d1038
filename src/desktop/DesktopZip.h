/// Runs each unpacking on a thread of its own and reports back on the event loop.
#pragma once

#include "platform/Zip.h"

#include <QObject>

#include <memory>
#include <vector>

namespace kormela {

class BackgroundWork;
class EventLoop;
class FileSystem;

/// Destroying it stops what is under way and waits for the threads.
class DesktopZip final : public Zip {
public:
    DesktopZip(EventLoop& loop, FileSystem& files, BackgroundWork& work);

    Handle uncompress(Owner owner, UnzipRequest request, std::function<void(const UnzipResult&)> onEnded) override;

private:
    struct Job;

    void end(Job& job, const UnzipResult& result);

    EventLoop& loop_;
    FileSystem& files_;
    BackgroundWork& work_;
    /// The threads post their results to it, so it has to outlive them.
    QObject mailbox_;
    std::vector<std::shared_ptr<Job>> jobs_;
};

} // namespace kormela
