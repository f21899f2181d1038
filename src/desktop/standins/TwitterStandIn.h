/// Twitter on the desktop: a made-up user, whose statuses go to a file.
#pragma once

#include "desktop/standins/StandIn.h"
#include "platform/TwitterClient.h"

namespace kormela {

/// Operations that can fail through "twitter.json": "tweet", "user", "picture".
class TwitterStandIn final : public TwitterClient {
public:
    explicit TwitterStandIn(const StandIn::Host& host);

    void init(const QString&, const QString&, const QString&) override {}
    void login(Owner owner, ServiceCallback onEnded) override;
    std::optional<QString> screenName() const override;
    void tweet(Owner owner, const QString& status, const std::optional<File>& picture,
               ServiceCallback onEnded) override;
    void getUser(Owner owner, const QString& screenName, UserCallback onFound) override;
    void getProfileImage(Owner owner, const QString& screenName, const QString& size, ServiceCallback onEnded) override;

private:
    StandIn standIn_;
    Lifetime lifetime_;
};

} // namespace kormela
