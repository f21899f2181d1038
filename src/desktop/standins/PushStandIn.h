/// Push messages on the desktop: they come from whoever calls `deliver`.
#pragma once

#include "desktop/standins/StandIn.h"
#include "platform/PushClient.h"

namespace kormela {

/// The tags and the subscription are kept in "push.json". The operation that can fail: "deliver".
class PushStandIn final : public PushClient {
public:
    explicit PushStandIn(const StandIn::Host& host);

    void init(Owner owner, const QString& applicationId, const QString& projectNumber, Handler handler) override;
    void sendTag(const QString& key, const QString& value) override;
    void setSubscription(bool isOn) override;

    /// Hands the game a message with that additional data before it returns, so it is called inside an event.
    /// False when the message is lost: before `init`, or while the device is not subscribed.
    bool deliver(const QJsonObject& additionalData);

private:
    StandIn standIn_;
    Handler handler_;
};

} // namespace kormela
