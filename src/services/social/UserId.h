/// The id that the signed-in player has at a social network.
#pragma once

#include "services/social/SocialNetwork.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kormela {

class TwitterClient;
class Vkontakte;

class UserId {
public:
    UserId(const Vkontakte& vk, const TwitterClient& twitter) : vk_(vk), twitter_(twitter) {}

    /// Facebook tells the id only in its answer to the Graph request "me".
    std::optional<QString> get(SocialNetwork network, const QByteArray& facebookAnswer = {}) const;

private:
    const Vkontakte& vk_;
    const TwitterClient& twitter_;
};

} // namespace kormela
