/// Signs the player in to a social network when needed, and finds out who the player is there.
#pragma once

#include "base/Lifetime.h"
#include "services/social/SocialNetwork.h"
#include "services/social/UserId.h"

#include <QString>

#include <functional>
#include <optional>

namespace kormela {

class FacebookClient;
struct FacebookEvent;

struct SocialIdentity {
    QString id;
    QString name;

    friend bool operator==(const SocialIdentity&, const SocialIdentity&) = default;
};

class Login {
public:
    using Callback = std::function<void(const std::optional<SocialIdentity>&)>;

    Login(Vkontakte& vk, FacebookClient& facebook, TwitterClient& twitter);

    /// A failed lookup answers nothing; after a VK or Facebook sign-in that does not succeed there is no call at
    /// all. A Facebook answer goes to the latest caller, whatever network that one asked for.
    void get(Owner owner, SocialNetwork network, Callback callback);

private:
    void getVk(const Callback& callback);
    void getFacebook();
    void requestMe();
    void onFacebookEvent(const FacebookEvent& event);
    void getTwitter(const Callback& callback);
    void lookUpTwitterUser(const Callback& callback);

    Vkontakte& vk_;
    FacebookClient& facebook_;
    TwitterClient& twitter_;
    UserId userId_;
    Callback pending_;
    bool isAnswerPending_ = false;
    Lifetime lifetime_;
};

} // namespace kormela
