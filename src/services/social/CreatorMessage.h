/// The texts with which the player asks friends about a clue or tells them of a victory.
#pragma once

#include "platform/FacebookClient.h"
#include "services/social/ShareChannel.h"

#include <QString>

#include <variant>

namespace kormela {

struct Deployment;

/// A link for Facebook, a text for every other channel.
using ShareMessage = std::variant<QString, FacebookLink>;

class CreatorMessage {
public:
    struct Result {
        ShareMessage message;
        QString plainText;
    };

    /// The clue and the word's mask without any link; an empty one is left out.
    static QString getPlainText(const QString& question, const QString& mask);

    explicit CreatorMessage(const Deployment& deployment) : deployment_(deployment) {}

    Result getMessage(ShareChannel channel, const QString& question, const QString& mask) const;
    ShareMessage getVictoryMessage(ShareChannel channel, const QString& puzzleName, qint64 score) const;

private:
    const Deployment& deployment_;
};

} // namespace kormela
