/*
 * Publishes the install from the client's init callback, and shows a link dialog at once with an
 * access token or after a completed login without one.
 */
#include "services/social/Facebook.h"

namespace kormela {

void Facebook::init()
{
    client_.init(lifetime_, [this] { client_.publishInstall(); });
}

void Facebook::post(const FacebookLink& link)
{
    if (!client_.accessToken().isEmpty()) {
        client_.showLinkDialog(link);
        return;
    }
    // Set before the login starts, so that its event is heard. The link is captured by copy
    // because the event can come after the caller's object is gone.
    client_.setConnectListener(lifetime_, [this, link](const FacebookEvent& event) {
        if (event.type == FacebookEvent::Type::Login && event.result.isCompleted())
            client_.showLinkDialog(link);
    });
    client_.login();
}

} // namespace kormela
