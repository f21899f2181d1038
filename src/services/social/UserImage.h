/// Downloads and names the pictures that people have at the social networks. They lie in the temporary folder.
#pragma once

#include "base/Lifetime.h"
#include "platform/File.h"
#include "services/social/SocialNetwork.h"

#include <QString>

#include <functional>

namespace kormela {

class FacebookClient;
class FileSystem;
class Http;
class TwitterClient;
class Vkontakte;

class UserImage {
public:
    using Listener = std::function<void(bool isError)>;

    /// Empty for Twitter, whose client names its own files, and for an id that is empty or no plain file name.
    static QString getFileName(SocialNetwork network, const QString& id);
    static File getFile(SocialNetwork network, const QString& id)
    {
        return {getFileName(network, id), Folder::Temporary};
    }

    UserImage(Vkontakte& vk, const FacebookClient& facebook, TwitterClient& twitter, Http& http,
              const FileSystem& files);

    bool isExist(SocialNetwork network, const QString& id) const;
    /// The listener is called when a download ends. None starts for an id that is empty or no plain file name, or
    /// when VK tells no address.
    void load(Owner owner, SocialNetwork network, const QString& id, Listener listener);

private:
    void download(const QString& url, const File& target, const Listener& listener);

    Vkontakte& vk_;
    const FacebookClient& facebook_;
    TwitterClient& twitter_;
    Http& http_;
    const FileSystem& files_;
    Lifetime lifetime_;
};

} // namespace kormela
