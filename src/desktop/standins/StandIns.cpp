/*
 * Builds the desktop services from one shared host and hands them to the game together with ads
 * made elsewhere.
 */
#include "desktop/standins/StandIns.h"

namespace kormela {

StandIns::StandIns(const StandIn::Host& host, const Deployment& deployment, const Device& device)
    : store(deployment, device, host.clock, host.files, host.nativeUi), gameServices(host), vk(host), facebook(host),
      twitter(host), shareSheet(host), push(host), notifications(host), remoteConfig(host.files, host.clock),
      analytics(host.files, host.clock)
{}

PhoneServices StandIns::phoneServices(AdMediation& ads)
{
    // The braces are positional: ads goes second, between the store and the game services.
    return {store, ads, gameServices, vk, facebook, twitter, shareSheet, push, notifications, remoteConfig, analytics};
}

} // namespace kormela
