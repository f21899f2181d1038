/// The room that screens leave for the advert banner at the top.
#pragma once

namespace kormela {

struct DeviceInfo;
class Preferences;

/// In content units; zero once the player has paid for the removal of ads.
double getBannerHeight(const DeviceInfo& device, const Preferences& preferences);

} // namespace kormela
