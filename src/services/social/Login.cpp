/*
 * Finds the player's id and display name at one of three networks and hands both to a callback. VK
 * and Twitter lookups carry their own copy of the callback through the asynchronous steps.
 * Facebook reports logins and request answers through one connect listener, so its path reads the
 * callback from `pending_` and uses `isAnswerPending_` to tell an awaited answer from other
 * events. The ids come from `UserId`, the names from each network's answer.
 */
#include "services/social/Login.h"

#include "base/Json.h"
#include "platform/FacebookClient.h"
#include "platform/TwitterClient.h"
#include "services/social/Vkontakte.h"

#include <QDebug>

#include <utility>

namespace kormela {
namespace {

std::optional<SocialIdentity> identity(const std::optional<QString>& id, const QString& name)
{
    // Without an id there is no identity, even when the name is known.
    return id ? std::optional(SocialIdentity{*id, name}) : std::nullopt;
}

QString vkDisplayName(const QJsonObject& user)
{
    // A missing part gets a placeholder word: with only "first_name" set to "Anna" the result is
    // "Anna Фамилия".
    return user[u"first_name"].toString(u"Имя"_qs) + u' ' + user[u"last_name"].toString(u"Фамилия"_qs);
}

} // namespace

Login::Login(Vkontakte& vk, FacebookClient& facebook, TwitterClient& twitter)
    : vk_(vk), facebook_(facebook), twitter_(twitter), userId_(vk, twitter)
{}

void Login::get(Owner owner, SocialNetwork network, Callback callback)
{
    pending_ = guarded(std::move(owner), std::move(callback));
    switch (network) {
    case SocialNetwork::Vk:
        getVk(pending_);
        break;
    case SocialNetwork::Facebook:
        getFacebook();
        break;
    case SocialNetwork::Twitter:
        getTwitter(pending_);
        break;
    }
}

void Login::getVk(const Callback& callback)
{
    vk_.getUserName(lifetime_, [this, callback](const Vkontakte::Answer& answer) {
        // The id is read only now, because `getUserName` may have had to sign the player in first.
        callback(answer ? identity(userId_.get(SocialNetwork::Vk), vkDisplayName(Vkontakte::firstUser(answer)))
                        : std::nullopt);
    });
}

void Login::getFacebook()
{
    if (!facebook_.isActive()) {
        qInfo("Please wait for facebook to finish initializing before checking the current access token");
        return;
    }
    // Must precede both branches below, since the login and the request each report back through
    // this listener.
    facebook_.setConnectListener(lifetime_, [this](const FacebookEvent& event) { onFacebookEvent(event); });
    if (facebook_.accessToken().isEmpty())
        facebook_.login();
    else
        requestMe();
}

void Login::requestMe()
{
    // Raised before the request goes out, so that an answer finds it set.
    isAnswerPending_ = true;
    facebook_.request(u"me"_qs);
}

void Login::onFacebookEvent(const FacebookEvent& event)
{
    // A copy, because the callback may call `get` again.
    const Callback callback = pending_;
    const ServiceResult& result = event.result;
    if (event.type == FacebookEvent::Type::Login) {
        if (result.isCompleted())
            requestMe();
    } else if (result.isError()) {
        // An error event that is not a login ends the lookup with no identity.
        callback(std::nullopt);
    } else if (std::exchange(isAnswerPending_, false)) {
        // The exchange has lowered the flag, so a further event without a new request does not
        // call back again. The one response supplies both the id and the name.
        callback(identity(userId_.get(SocialNetwork::Facebook, result.response),
                          json::decode(result.response)[u"name"].toString()));
    }
}

void Login::getTwitter(const Callback& callback)
{
    // A known screen name means that the sign-in can be skipped.
    if (twitter_.screenName()) {
        lookUpTwitterUser(callback);
        return;
    }
    twitter_.login(lifetime_, [this, callback](const ServiceResult& result) {
        if (result.isCompleted())
            lookUpTwitterUser(callback);
        else
            callback(std::nullopt);
    });
}

void Login::lookUpTwitterUser(const Callback& callback)
{
    twitter_.getUser(lifetime_, userId_.get(SocialNetwork::Twitter).value_or(QString()),
                     [callback](const std::optional<TwitterUser>& user) {
                         callback(user ? identity(user->screenName, user->name) : std::nullopt);
                     });
}

} // namespace kormela
