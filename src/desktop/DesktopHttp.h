/// HTTP and HTTPS on Qt's network stack.
#pragma once

#include "platform/Http.h"

#include <memory>

class QNetworkAccessManager;

namespace kormela {

class BackgroundWork;
class Clock;
class EventLoop;
class FileSystem;

/// A transfer whose owner is gone runs to its end unheard. Destroying the client drops every transfer.
class DesktopHttp final : public Http {
public:
    DesktopHttp(EventLoop& loop, Clock& clock, FileSystem& files, BackgroundWork& work);
    ~DesktopHttp() override;

    Handle request(Owner owner, const HttpRequest& request, Callback onEnded) override;
    Handle download(Owner owner, const HttpRequest& request, const File& target, Callback onEnded,
                    ProgressCallback onProgress = {}) override;

private:
    class Transfer;

    EventLoop& loop_;
    Clock& clock_;
    FileSystem& files_;
    BackgroundWork& work_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

} // namespace kormela
