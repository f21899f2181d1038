/// Fetches covers one after another. One queue serves every list for the whole run.
#pragma once

#include "base/Lifetime.h"
#include "platform/File.h"

#include <QString>

#include <deque>
#include <functional>

namespace kormela {
class Http;
}

namespace kormela::catalogue {

class QueueDownload {
public:
    struct Request {
        QString url;
        File target;
        std::function<void(bool isError)> listener;
    };

    explicit QueueDownload(Http& http) : http_(http) {}

    /// Drops a request for an address that is already waiting.
    void add(Request request);
    /// Starts a chain of downloads that runs until nothing waits, beside any chain that is running.
    void download();

private:
    Http& http_;
    std::deque<Request> waiting_;
    Lifetime lifetime_;
};

} // namespace kormela::catalogue
