#include "platform/BannerHeight.h"

#include "platform/Device.h"
#include "platform/DpiLib.h"
#include "platform/Preferences.h"

namespace kormela {
namespace {

/// The ad network picks one of three heights by that of the screen. All in points.
double bannerPoints(double screenHeight)
{
    if (screenHeight <= 400)
        return 32;
    return screenHeight <= 720 ? 50 : 90;
}

} // namespace

double getBannerHeight(const DeviceInfo& device, const Preferences& preferences)
{
    if (preferences.isSet(PREFERENCE_REMOVE_AD))
        return 0;
    return DpiLib::dpi(device, bannerPoints(DpiLib::px2dp(device, device.screenPixels.height())));
}

} // namespace kormela
