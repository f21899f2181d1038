/// Notifications that the system shows at a later time, whether the game runs then or not.
#pragma once

#include "base/Signal.h"
#include "base/Time.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace kormela {

struct LocalNotification {
    QString alert;
    int badge = 0;
    /// The name of a resource file.
    QString sound;
    QJsonObject custom;

    friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void schedule(Seconds delay, const LocalNotification& notification) = 0;
    virtual void cancelAll() = 0;

    /// The notification from which the application was launched. It does not come through `received`.
    virtual std::optional<LocalNotification> launchNotification() const = 0;

    /// A notification reached the running application.
    Signal<const LocalNotification&> received;
};

} // namespace kormela
