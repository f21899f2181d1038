/*
 * Takes the VK and Twitter ids from the current sign-in state, and the Facebook id from the answer
 * passed in.
 */
#include "services/social/UserId.h"

#include "base/Json.h"
#include "platform/TwitterClient.h"
#include "services/social/Vkontakte.h"

namespace kormela {

std::optional<QString> UserId::get(SocialNetwork network, const QByteArray& facebookAnswer) const
{
    if (network == SocialNetwork::Vk)
        return vk_.getUserId();
    if (network == SocialNetwork::Twitter)
        return twitter_.screenName();

    // Keeps the part before the first underscore: "12_34" gives "12". A missing id becomes empty
    // and yields nothing.
    const QString id = json::toText(json::decode(facebookAnswer)[u"id"]).value_or(QString()).section(u'_', 0, 0);
    return id.isEmpty() ? std::nullopt : std::optional(id);
}

} // namespace kormela
