/// The Twitter client, which keeps the sign-in and tells the player of its own failures.
#pragma once

#include "base/Lifetime.h"
#include "platform/File.h"
#include "platform/ServiceResult.h"

#include <QString>

#include <functional>
#include <optional>

namespace kormela {

struct TwitterUser {
    QString screenName;
    QString name;
};

class TwitterClient {
public:
    /// Receives nothing when the lookup failed.
    using UserCallback = std::function<void(const std::optional<TwitterUser>&)>;

    virtual ~TwitterClient() = default;

    virtual void init(const QString& consumerKey, const QString& consumerSecret, const QString& callbackUrl) = 0;

    virtual void login(Owner owner, ServiceCallback onEnded) = 0;
    /// Nothing while signed out.
    virtual std::optional<QString> screenName() const = 0;

    /// Signs in first when needed. A picture that does not exist is left out.
    virtual void tweet(Owner owner, const QString& status, const std::optional<File>& picture,
                       ServiceCallback onEnded) = 0;
    virtual void getUser(Owner owner, const QString& screenName, UserCallback onFound) = 0;
    /// Stores the picture in the temporary folder, named after the screen name and the size.
    virtual void getProfileImage(Owner owner, const QString& screenName, const QString& size,
                                 ServiceCallback onEnded) = 0;
};

} // namespace kormela
