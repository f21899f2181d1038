/// Sends a clue or a victory through a channel. The outcome comes in a toast, so the caller may close at once.
#pragma once

#include "base/Lifetime.h"
#include "platform/File.h"
#include "services/social/CreatorMessage.h"
#include "services/social/HelpParams.h"
#include "services/social/ShareChannel.h"

#include <QString>

#include <optional>

namespace kormela {

class Composite;
class Device;
class Facebook;
class FirstSession;
class NativeUi;
class ShareContent;
class TwitterClient;
class Vkontakte;

class ShareChannels {
public:
    struct Collaborators {
        const Deployment& deployment;
        Device& device;
        NativeUi& nativeUi;
        Vkontakte& vk;
        Facebook& facebook;
        TwitterClient& twitter;
        ShareContent& shareContent;
        Composite& analytics;
        FirstSession& firstSession;
    };

    explicit ShareChannels(const Collaborators& collaborators);

    /// Also reports the choice to analytics and counts it for the session.
    void askFriends(ShareChannel channel, const HelpParams& clue);
    void shareVictory(ShareChannel channel, const QString& puzzleName, qint64 score);

private:
    void report(ShareChannel channel, const HelpParams& clue);
    void sendPicture(ShareChannel channel, const File& picture);
    void send(ShareChannel channel, const ShareMessage& message);
    void sendToWhatsApp(const QString& text);
    void tweet(const QString& status, const std::optional<File>& picture);
    void askForTextClue();

    Collaborators with_;
    CreatorMessage messages_;
    Lifetime lifetime_;
};

} // namespace kormela
