/// An HTTP client whose requests wait until the test answers them.
#pragma once

#include "platform/Http.h"

#include <deque>
#include <memory>
#include <vector>

namespace kormela {

class FileSystem;

class FakeHttp final : public Http {
public:
    explicit FakeHttp(FileSystem& files) : files_(files) {}

    Handle request(Owner owner, const HttpRequest& request, Callback onEnded) override;
    Handle download(Owner owner, const HttpRequest& request, const File& target, Callback onEnded,
                    ProgressCallback onProgress = {}) override;

    // Each of these acts on the oldest waiting request whose address contains `urlPart`, and fails the test without
    // one.
    void answer(const QString& urlPart, const QByteArray& body, int status = 200);
    void answer(const QString& urlPart, HttpResponse response);
    void fail(const QString& urlPart = {});
    void reportProgress(const QString& urlPart, const DownloadProgress& progress);

    /// The addresses of the requests that are neither answered nor cancelled.
    QStringList waiting() const;

    /// Every request so far.
    std::vector<HttpRequest> sent;

private:
    struct Pending;
    std::shared_ptr<Pending> find(const QString& urlPart) const;
    std::shared_ptr<Pending> start(Owner owner, const HttpRequest& request, Callback onEnded);

    FileSystem& files_;
    std::deque<std::shared_ptr<Pending>> pending_;
};

} // namespace kormela
