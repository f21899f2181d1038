/*
 * Builds the description of the simulated phone once, in the constructor, and turns requests to
 * open an address or exit into signals. General values are filled in first, the screen's scale is
 * computed from them, and the Android or iPhone values then replace some of them.
 */
#include "desktop/DesktopDevice.h"

#include "desktop/Options.h"
#include "platform/Clock.h"
#include "platform/ScreenGeometry.h"

#include <QSysInfo>
#include <QUuid>

namespace kormela {
namespace {

const QString ID_KEY = u"deviceId"_qs;

void describeAndroid(DeviceInfo& info, double pixelsPerUnit)
{
    // The commonest phone is 360 points wide, and a point is 1/160 inch.
    constexpr double POINTS_PER_UNIT = 360 / CONTENT_WIDTH;
    info.platformVersion = u"13"_qs;
    info.androidApiLevel = 33;
    // The quotient is the number of pixels per point, so three pixels per point give 480.
    info.androidDisplayApproximateDpi = qRound(160 * pixelsPerUnit / POINTS_PER_UNIT);
}

void describeIphone(DeviceInfo& info, double pixelsPerUnit)
{
    info.platformVersion = u"16.0"_qs;
    info.model = u"iPhone"_qs;
    info.architectureInfo = pixelsPerUnit > 2.5 ? u"iPhone10,3"_qs : u"iPhone8,4"_qs;
    // An upright screen of 1125 by 2436 has a notch, since 2436 exceeds 2250; one of 750 by 1334
    // has none.
    const bool hasNotch = info.screenPixels.height() > 2 * info.screenPixels.width();
    if (hasNotch)
        info.safeAreaInsets = QMarginsF(0, 38, 0, 29) * pixelsPerUnit;
}

} // namespace

DesktopDevice::DesktopDevice(const Options& options, const Deployment& deployment, FileSystem& files, Clock& clock)
    : clock_(clock), state_(files, u"device.json"_qs)
{
    // A stored value of another type also counts as absent. The new id is saved before info_ reads
    // it back.
    if (!state_.value(ID_KEY).isString())
        state_.save(ID_KEY, QUuid::createUuid().toString(QUuid::Id128));

    info_ = {.platform = options.platform,
             .platformVersion = QSysInfo::productVersion(),
             .model = u"Desktop"_qs,
             .architectureInfo = QSysInfo::currentCpuArchitecture(),
             .deviceId = state_.value(ID_KEY).toString(),
             .language = u"ru"_qs,
             .appName = APPLICATION_TITLE,
             .appVersionString = deployment.APP_VERSION,
             .build = u"Qt "_qs + QString::fromLatin1(qVersion()),
             .screenPixels = options.screen};
    const double pixelsPerUnit = ScreenGeometry::of(info_).pixelsPerUnit;
    if (info_.isAndroid())
        describeAndroid(info_, pixelsPerUnit);
    else if (info_.isIos())
        describeIphone(info_, pixelsPerUnit);
}

bool DesktopDevice::openUrl(const QString& url)
{
    if (!canOpenUrl(url))
        return false;
    urlOpened.emit(url);
    return true;
}

bool DesktopDevice::canOpenUrl(const QString& url) const
{
    // An address that begins with "http" passes even when other applications seem absent.
    return url.startsWith(u"http") || (url.contains(u':') && hasOtherApps());
}

void DesktopDevice::requestExit()
{
    // The callback uses this object, so its timer is bound to lifetime_.
    clock_.after(lifetime_, 0ms, [this] { exitRequested.emit(); });
}

} // namespace kormela
