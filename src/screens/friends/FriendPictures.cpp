/*
 * Walks the friends by index_, reporting a picture at once if it is on the device and otherwise
 * asking for the user, pausing and downloading. proceed returns when it starts a request, and skip
 * resumes the walk, so index_ still names the same friend when the answer comes.
 */
#include "screens/friends/FriendPictures.h"

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Http.h"
#include "services/social/UserImage.h"
#include "services/social/Vkontakte.h"

namespace kormela::friends {
namespace {

constexpr Milliseconds PAUSE = 350ms;

} // namespace

void FriendPictures::start(std::vector<FriendItem> friends, Listener listener)
{
    // Must come first: callbacks of the earlier run read friends_ and index_, which are replaced
    // below.
    stop();
    friends_ = std::move(friends);
    listener_ = std::move(listener);
    index_ = 0;
    proceed();
}

void FriendPictures::proceed()
{
    for (; index_ < friends_.size(); ++index_) {
        const File file = currentFile();
        if (file.name.isEmpty())
            continue;
        if (!with_.files.fileIsExists(file))
            return with_.vk.getUserImage(run_, friends_[index_].id, [this](const Vkontakte::Answer& answer) {
                const QString url = Vkontakte::firstUser(answer).value(u"photo_100").toString();
                with_.clock.after(run_, PAUSE, [this, url] { download(url); });
            });
        listener_(friends_[index_].id, file);
    }
}

void FriendPictures::download(const QString& url)
{
    if (url.isEmpty())
        return skip();
    with_.http.download(run_, {.url = url}, currentFile(), [this](const HttpResponse& response) {
        if (response.isOk())
            listener_(friends_[index_].id, currentFile());
        // A failed download is not reported, but the walk goes on.
        skip();
    });
}

void FriendPictures::skip()
{
    ++index_;
    proceed();
}

File FriendPictures::currentFile() const
{
    return UserImage::getFile(SocialNetwork::Vk, friends_[index_].id);
}

} // namespace kormela::friends
