/// Facebook on the desktop: a made-up user, and a link dialog that posts to a file.
#pragma once

#include "desktop/standins/StandIn.h"
#include "platform/FacebookClient.h"

namespace kormela {

/// In "facebook.json", "userId" names another user. Operations that can fail: "init" and the Graph path "me".
class FacebookStandIn final : public FacebookClient {
public:
    explicit FacebookStandIn(const StandIn::Host& host);

    void init(Owner owner, std::function<void()> onInitialised) override;
    bool isActive() const override { return isActive_; }
    void publishInstall() override;
    void setConnectListener(Owner owner, Listener listener) override;
    void login() override;
    void logout() override { standIn_.signOut(); }
    QString accessToken() const override;
    void request(const QString& path) override;
    QString graphUrl() const override;
    void showLinkDialog(const FacebookLink& link) override;

private:
    ServiceCallback reportAs(FacebookEvent::Type type);

    StandIn standIn_;
    Listener listener_;
    bool isActive_ = false;
    Lifetime lifetime_;
};

} // namespace kormela
