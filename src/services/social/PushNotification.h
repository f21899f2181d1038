/// Sets up push messages, and adds the hints that one carries.
#pragma once

#include "base/Lifetime.h"

namespace kormela {

class ConfigManager;
class PushClient;
struct Deployment;
struct PushMessage;

class PushNotification {
public:
    PushNotification(PushClient& client, ConfigManager& config, const Deployment& deployment);

    void init();
    void SetSubscription(bool isOn);

private:
    void onMessage(const PushMessage& message);

    PushClient& client_;
    ConfigManager& config_;
    const Deployment& deployment_;
    Lifetime lifetime_;
};

} // namespace kormela
