/// The client of the push service, which also keeps whether the device is subscribed.
#pragma once

#include "base/Lifetime.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

namespace kormela {

struct PushMessage {
    QString text;
    std::optional<QJsonObject> additionalData;
    /// Whether the application was in front when the message came.
    bool isActive = true;
};

class PushClient {
public:
    using Handler = std::function<void(const PushMessage&)>;

    virtual ~PushClient() = default;

    virtual void init(Owner owner, const QString& applicationId, const QString& projectNumber, Handler handler) = 0;
    virtual void sendTag(const QString& key, const QString& value) = 0;
    virtual void setSubscription(bool isOn) = 0;
};

} // namespace kormela
