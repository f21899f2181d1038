/*
 * Stands in for the network: a request is recorded in `sent` and parked in `pending_` until the
 * test picks it by part of its address and ends it. The callback then runs inside the test's own
 * call, so the code under test may send its next request before `answer` returns. A download
 * differs only in having a target file, which receives the body.
 */
#include "support/FakeHttp.h"

#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <utility>

namespace kormela {

struct FakeHttp::Pending : Operation {
    Owner owner;
    QString url;
    Callback onEnded;
    ProgressCallback onProgress;
    std::optional<File> target;

    // Ended requests are not removed from `pending_`, so this check is what keeps them, and those
    // whose owner has gone, from being answered.
    bool isWaiting() const { return !isOver() && owner.isAlive(); }
};

Handle FakeHttp::request(Owner owner, const HttpRequest& request, Callback onEnded)
{
    return Handle(start(std::move(owner), request, std::move(onEnded)));
}

Handle FakeHttp::download(Owner owner, const HttpRequest& request, const File& target, Callback onEnded,
                          ProgressCallback onProgress)
{
    const auto pending = start(std::move(owner), request, std::move(onEnded));
    pending->target = target;
    pending->onProgress = std::move(onProgress);
    return Handle(pending);
}

void FakeHttp::answer(const QString& urlPart, const QByteArray& body, int status)
{
    answer(urlPart, {.status = status, .body = body});
}

void FakeHttp::answer(const QString& urlPart, HttpResponse response)
{
    const auto pending = find(urlPart);
    if (!pending)
        return;
    // Ended before the callback runs, so an `answer` made from within it cannot pick this request
    // again.
    pending->finish();
    // The callback of a download gets an empty body, whatever the status. Only a good response is
    // written to disk, and a folder or file that cannot be written turns it into an error.
    if (const auto& target = pending->target) {
        const QByteArray contents = std::exchange(response.body, {});
        if (response.isOk())
            response.isError = !files_.createFolder({FileSystem::getPath(target->name), target->base}) ||
                               !files_.saveToFile(*target, contents);
    }
    if (pending->onEnded)
        pending->onEnded(response);
}

void FakeHttp::fail(const QString& urlPart)
{
    answer(urlPart, HttpResponse{.isError = true, .errorMessage = u"Connection refused"_qs});
}

void FakeHttp::reportProgress(const QString& urlPart, const DownloadProgress& progress)
{
    if (const auto pending = find(urlPart); pending && pending->onProgress)
        pending->onProgress(progress);
}

QStringList FakeHttp::waiting() const
{
    QStringList urls;
    for (const auto& pending : pending_)
        if (pending->isWaiting())
            urls << pending->url;
    return urls;
}

std::shared_ptr<FakeHttp::Pending> FakeHttp::find(const QString& urlPart) const
{
    for (const auto& pending : pending_)
        if (pending->isWaiting() && pending->url.contains(urlPart))
            return pending;
    ADD_FAILURE() << "no request for " << qPrintable(urlPart) << " among: " << qPrintable(waiting().join(u' '));
    return nullptr;
}

std::shared_ptr<FakeHttp::Pending> FakeHttp::start(Owner owner, const HttpRequest& request, Callback onEnded)
{
    auto pending = std::make_shared<Pending>();
    pending->owner = std::move(owner);
    pending->url = request.url;
    pending->onEnded = std::move(onEnded);
    pending_.push_back(pending);
    sent.push_back(request);
    return pending;
}

} // namespace kormela
