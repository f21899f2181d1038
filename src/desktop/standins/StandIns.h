/// The stand-ins for the phone's services, all but the ads, which need a stage.
#pragma once

#include "desktop/standins/AnalyticsStandIn.h"
#include "desktop/standins/FacebookStandIn.h"
#include "desktop/standins/GameServicesStandIn.h"
#include "desktop/standins/LocalNotificationsStandIn.h"
#include "desktop/standins/PushStandIn.h"
#include "desktop/standins/RemoteConfigStandIn.h"
#include "desktop/standins/ShareSheetStandIn.h"
#include "desktop/standins/StoreStandIn.h"
#include "desktop/standins/TwitterStandIn.h"
#include "desktop/standins/VkStandIn.h"
#include "platform/Platform.h"

namespace kormela {

// Holds the services by value, so they are built in the order written below and destroyed in
// reverse.
struct StandIns {
    // The store keeps references to the device and to the host's clock and native UI, so these
    // must outlive the struct.
    StandIns(const StandIn::Host& host, const Deployment& deployment, const Device& device);

    // Takes the ads from the caller and the rest from the members.
    PhoneServices phoneServices(AdMediation& ads);

    StoreStandIn store;
    GameServicesStandIn gameServices;
    VkStandIn vk;
    FacebookStandIn facebook;
    TwitterStandIn twitter;
    ShareSheetStandIn shareSheet;
    PushStandIn push;
    LocalNotificationsStandIn notifications;
    RemoteConfigStandIn remoteConfig;
    AnalyticsStandIn analytics;
};

} // namespace kormela
