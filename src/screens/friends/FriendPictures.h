/// Fetches the friends' pictures one at a time, with pauses that keep within VK's limit on requests.
#pragma once

#include "base/Lifetime.h"
#include "platform/File.h"
#include "screens/friends/FriendItem.h"

#include <functional>
#include <vector>

namespace kormela {
class Clock;
class FileSystem;
class Http;
class Vkontakte;
} // namespace kormela

namespace kormela::friends {

class FriendPictures {
public:
    struct Collaborators {
        Vkontakte& vk;
        Http& http;
        Clock& clock;
        const FileSystem& files;
    };

    using Listener = std::function<void(const QString& friendId, const File& picture)>;

    explicit FriendPictures(const Collaborators& collaborators) : with_(collaborators) {}

    /// Reports each picture that is on the device or arrives, in the friends' order. Ends an earlier run.
    void start(std::vector<FriendItem> friends, Listener listener);
    void stop() { run_.renew(); }

private:
    void proceed();
    void download(const QString& url);
    void skip();
    File currentFile() const;

    Collaborators with_;
    std::vector<FriendItem> friends_;
    std::size_t index_ = 0;
    Listener listener_;
    Lifetime run_;
};

} // namespace kormela::friends
