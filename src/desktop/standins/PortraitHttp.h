/// Serves downloads of the stand-ins' portraits on the spot, and hands everything else to the real client.
#pragma once

#include "platform/Http.h"

namespace kormela {

class Clock;
class FileSystem;

class PortraitHttp final : public Http {
public:
    PortraitHttp(Http& network, Clock& clock, FileSystem& files) : network_(network), clock_(clock), files_(files) {}

    Handle request(Owner owner, const HttpRequest& request, Callback onEnded) override;
    Handle download(Owner owner, const HttpRequest& request, const File& target, Callback onEnded,
                    ProgressCallback onProgress = {}) override;

private:
    Http& network_;
    Clock& clock_;
    FileSystem& files_;
};

} // namespace kormela
