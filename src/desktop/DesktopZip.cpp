/*
 * Each request gets a job and a thread. The thread unpacks by way of a temporary folder and posts
 * its result to the mailbox, whose own thread then removes the job and calls back. The job list is
 * changed only there, so it needs no lock. Cancelling merely asks the thread to stop; the job and
 * its ticket stay until the result arrives.
 */
#include "desktop/DesktopZip.h"

#include "base/Error.h"
#include "desktop/BackgroundWork.h"
#include "desktop/Unpacker.h"
#include "platform/EventLoop.h"
#include "platform/FileSystem.h"

#include <QTemporaryDir>

#include <thread>
#include <utility>

namespace kormela {
namespace {

const File STAGING{u"unpacking"_qs, Folder::Temporary};

UnzipResult run(FileSystem& files, const UnzipRequest& request, const std::stop_token& stop)
{
    // An exception that left the thread's function would end the program, so it becomes a result
    // here.
    try {
        const auto archive = files.pathForFile(request.archive);
        const auto target = files.pathForFile(request.target);
        if (!archive || !target || request.target.base == Folder::Resource)
            throw Error(u"The archive or its target lies outside the game's folders"_qs);

        files.createFolder(STAGING);
        // Removes itself on every way out of this scope, including an exception.
        const QTemporaryDir staging(files.folderPath(STAGING.base) + u'/' + STAGING.name + u"/XXXXXX"_qs);
        if (!staging.isValid())
            throw Error(staging.errorString());
        unpack({*archive, *target, staging.path(), request.isAllowed}, stop);
        return {};
    } catch (const std::exception& exception) {
        return {.isError = true, .errorMessage = QString::fromUtf8(exception.what())};
    }
}

} // namespace

struct DesktopZip::Job : Operation {
    Owner owner;
    std::function<void(const UnzipResult&)> onEnded;
    BackgroundWork::Ticket ticket;
    // Its destructor requests a stop and waits, so a job outlives its running thread.
    std::jthread thread;

    void onCancelled() override { thread.request_stop(); }
};

DesktopZip::DesktopZip(EventLoop& loop, FileSystem& files, BackgroundWork& work)
    : loop_(loop), files_(files), work_(work)
{
    // What a run that was killed has left behind.
    files_.deleteDir(STAGING);
}

Handle DesktopZip::uncompress(Owner owner, UnzipRequest request, std::function<void(const UnzipResult&)> onEnded)
{
    const auto job = jobs_.emplace_back(std::make_shared<Job>());
    job->owner = std::move(owner);
    job->onEnded = std::move(onEnded);
    job->ticket = work_.begin();
    // A plain reference is enough: jobs_ holds the job until end erases it, which happens after
    // the result is posted.
    job->thread = std::jthread([this, &job = *job, request = std::move(request)](const std::stop_token& stop) {
        QMetaObject::invokeMethod(
            &mailbox_, [this, &job, result = run(files_, request, stop)] { end(job, result); }, Qt::QueuedConnection);
    });
    return Handle(job);
}

void DesktopZip::end(Job& job, const UnzipResult& result)
{
    // The callback is moved out first, because the erasure below may free the job.
    const auto onEnded = !job.isOver() && job.owner.isAlive() ? std::move(job.onEnded) : nullptr;
    std::erase_if(jobs_, [&](const auto& other) { return other.get() == &job; });
    if (onEnded)
        loop_.dispatch([&] { onEnded(result); });
}

} // namespace kormela
