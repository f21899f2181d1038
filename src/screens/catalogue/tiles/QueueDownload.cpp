/*
 * Fetches queued covers in the order they were added. Each finished download, failed or not, tells
 * its listener and then starts the next.
 */
#include "screens/catalogue/tiles/QueueDownload.h"

#include "base/ProtectedCall.h"
#include "platform/Http.h"

#include <algorithm>

namespace kormela::catalogue {

void QueueDownload::add(Request request)
{
    if (std::ranges::find(waiting_, request.url, &Request::url) == waiting_.end())
        waiting_.push_back(std::move(request));
}

void QueueDownload::download()
{
    if (waiting_.empty())
        return;
    // Taken off the queue before the fetch, so another chain picks the next request and not this
    // one.
    const Request request = std::move(waiting_.front());
    waiting_.pop_front();
    http_.download(lifetime_, {.url = request.url}, request.target,
                   [this, listener = request.listener](const HttpResponse& response) {
                       protectedCall([&] { listener(!response.isOk()); });
                       download();
                   });
}

} // namespace kormela::catalogue
