/*
 * Fetches profile pictures by a different route for each network. VK is first asked for the
 * picture's address, Facebook's address is built from the id, and both then go through `download`
 * to the file that `getFile` names. Twitter's client does the whole job itself. `isExist` uses the
 * same naming, so it finds what `load` has stored.
 */
#include "services/social/UserImage.h"

#include "base/Text.h"
#include "platform/FacebookClient.h"
#include "platform/FileSystem.h"
#include "platform/Http.h"
#include "platform/TwitterClient.h"
#include "services/social/Vkontakte.h"

#include <utility>

namespace kormela {

QString UserImage::getFileName(SocialNetwork network, const QString& id)
{
    if (network == SocialNetwork::Twitter || !FileSystem::isPlainName(id))
        return {};
    // The id 5 gives "5.png" at VK and "fb_5" at Facebook, so equal ids at the two networks don't
    // share a file.
    return network == SocialNetwork::Vk ? id + u".png"_qs : u"fb_"_qs + id;
}

UserImage::UserImage(Vkontakte& vk, const FacebookClient& facebook, TwitterClient& twitter, Http& http,
                     const FileSystem& files)
    : vk_(vk), facebook_(facebook), twitter_(twitter), http_(http), files_(files)
{}

bool UserImage::isExist(SocialNetwork network, const QString& id) const
{
    const File file = getFile(network, id);
    // An empty name means there is no file to look for, which makes the result false for Twitter.
    return !file.name.isEmpty() && files_.fileIsExists(file);
}

void UserImage::load(Owner owner, SocialNetwork network, const QString& id, Listener listener)
{
    if (!FileSystem::isPlainName(id))
        return;
    const Listener onEnded = guarded(std::move(owner), std::move(listener));
    // Worked out before the requests and captured by copy; the Twitter branch doesn't use it.
    const File target = getFile(network, id);
    switch (network) {
    case SocialNetwork::Vk:
        vk_.getUserImage(lifetime_, id, [this, target, onEnded](const Vkontakte::Answer& answer) {
            if (const QJsonValue url = Vkontakte::firstUser(answer).value(u"photo_100"); url.isString())
                download(url.toString(), target, onEnded);
        });
        break;
    case SocialNetwork::Facebook:
        // The id is escaped because it becomes a part of the URL's path.
        download(facebook_.graphUrl() + urlEscape(id) + u"/picture?type=large"_qs, target, onEnded);
        break;
    case SocialNetwork::Twitter:
        // The listener expects an error flag, hence the negation: whatever is not completed counts
        // as an error.
        twitter_.getProfileImage(lifetime_, id, u"bigger"_qs,
                                 [onEnded](const ServiceResult& result) { onEnded(!result.isCompleted()); });
        break;
    }
}

void UserImage::download(const QString& url, const File& target, const Listener& listener)
{
    http_.download(lifetime_, {.url = url}, target,
                   [listener](const HttpResponse& response) { listener(!response.isOk()); });
}

} // namespace kormela
