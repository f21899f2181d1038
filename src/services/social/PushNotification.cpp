/*
 * Connects the push client with the app's ids, tags the player, and turns the "hints" number of an
 * incoming message into a change of the saved balance.
 */
#include "services/social/PushNotification.h"

#include "base/Deployment.h"
#include "base/Json.h"
#include "model/settings/ConfigManager.h"
#include "platform/PushClient.h"

#include <algorithm>
#include <limits>

namespace kormela {

PushNotification::PushNotification(PushClient& client, ConfigManager& config, const Deployment& deployment)
    : client_(client), config_(config), deployment_(deployment)
{}

void PushNotification::init()
{
    client_.init(lifetime_, deployment_.ONE_SIGNAL_ID_APP, deployment_.ONE_SIGNAL_ID_PROJECT,
                 [this](const PushMessage& message) { onMessage(message); });
    client_.sendTag(u"monetization"_qs, u"ads+pay"_qs);
}

void PushNotification::SetSubscription(bool isOn)
{
    client_.setSubscription(isOn);
}

void PushNotification::onMessage(const PushMessage& message)
{
    if (!message.additionalData)
        return;
    // Loading comes first so that the hints are added to the stored state, which is then saved
    // whole.
    config_.load();
    if (const auto hints = json::toNumber(message.additionalData->value(u"hints"))) {
        // The balance counts whole hints.
        using Limits = std::numeric_limits<int>;
        // Clamped before the cast, because converting a double outside the range of int is
        // undefined. 2.9 adds 2, and 3000000000 adds 2147483647.
        config_.addHints(static_cast<int>(std::clamp<double>(*hints, Limits::min(), Limits::max())));
    }
    config_.save();
}

} // namespace kormela
