/*
 * Sits in front of the real HTTP client and draws a picture for downloads under the portraits'
 * address. Other downloads, and all plain requests, pass through unchanged.
 */
#include "desktop/standins/PortraitHttp.h"

#include "desktop/standins/Portrait.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

#include <utility>

namespace kormela {

Handle PortraitHttp::request(Owner owner, const HttpRequest& request, Callback onEnded)
{
    return network_.request(std::move(owner), request, std::move(onEnded));
}

Handle PortraitHttp::download(Owner owner, const HttpRequest& request, const File& target, Callback onEnded,
                              ProgressCallback onProgress)
{
    if (!request.url.startsWith(PORTRAITS_URL))
        return network_.download(std::move(owner), request, target, std::move(onEnded), std::move(onProgress));

    // Goes through the clock even with no delay, so that `onEnded` runs after `download` has
    // returned, as callers of a network client expect. `onProgress` is not used for a portrait.
    return clock_.after(std::move(owner), 0ms,
                        [&files = files_, url = request.url, target, onEnded = std::move(onEnded)] {
                            // Made first, as the target may lie in a folder that does not exist
                            // yet.
                            files.createFolder({FileSystem::getPath(target.name), target.base});
                            const bool isStored = files.saveToFile(target, drawPortrait(url, target.name));
                            // The callback may be empty. A file that could not be written is
                            // reported as an error without a status.
                            if (onEnded)
                                onEnded(isStored ? HttpResponse{.status = 200} : HttpResponse{.isError = true});
                        });
}

} // namespace kormela
