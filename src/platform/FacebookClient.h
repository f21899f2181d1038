/// The phone's Facebook client. Sign-ins and Graph requests report to one listener, the last that was set.
#pragma once

#include "base/Lifetime.h"
#include "platform/ServiceResult.h"

#include <QString>

#include <functional>

namespace kormela {

/// What the link dialog is filled with; a field that is not used stays empty.
struct FacebookLink {
    QString title;
    QString name;
    QString link;
    QString description;
    QString picture;

    friend bool operator==(const FacebookLink&, const FacebookLink&) = default;
};

struct FacebookEvent {
    enum class Type { Login, Request };

    Type type = Type::Login;
    ServiceResult result;
};

class FacebookClient {
public:
    using Listener = std::function<void(const FacebookEvent&)>;

    virtual ~FacebookClient() = default;

    virtual void init(Owner owner, std::function<void()> onInitialised) = 0;
    /// Whether the initialisation has completed.
    virtual bool isActive() const = 0;
    virtual void publishInstall() = 0;

    virtual void setConnectListener(Owner owner, Listener listener) = 0;
    virtual void login() = 0;
    virtual void logout() = 0;
    /// Empty while signed out.
    virtual QString accessToken() const = 0;

    /// A GET request to the Graph API.
    virtual void request(const QString& path) = 0;
    /// The address below which the Graph API lies, ending with a slash.
    virtual QString graphUrl() const = 0;
    virtual void showLinkDialog(const FacebookLink& link) = 0;
};

} // namespace kormela
