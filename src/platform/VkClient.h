/// The phone's VK client, which keeps the sign-in and carries the API calls.
#pragma once

#include "base/Lifetime.h"
#include "platform/File.h"
#include "platform/ServiceResult.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace kormela {

/// What the share dialog is filled with.
struct VkPost {
    QString text;
    QString linkTitle;
    QString link;
    QString imageId;
    std::optional<File> picture;
};

class VkClient {
public:
    using Parameters = QMap<QString, QString>;

    virtual ~VkClient() = default;

    virtual void init(const QString& applicationId, const QStringList& scopes) = 0;

    /// Shows the sign-in screens inside the application.
    virtual void login(Owner owner, ServiceCallback onEnded) = 0;
    virtual void logout() = 0;
    /// Nothing while signed out.
    virtual std::optional<QString> userId() const = 0;

    /// The response is the API's JSON answer as it came, which may itself tell of an error.
    virtual void request(Owner owner, const QString& method, const Parameters& parameters, ServiceCallback onEnded) = 0;
    /// A dialog that is left without posting ends with an error.
    virtual void showShareDialog(Owner owner, const VkPost& post, ServiceCallback onEnded) = 0;
};

} // namespace kormela
