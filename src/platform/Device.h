/// The phone itself: what it is, and the small things that it can be asked to do.
#pragma once

#include "base/Time.h"

#include <QMarginsF>
#include <QSize>
#include <QString>

namespace kormela {

/// The simulator is a desktop on which online services stay silent and errors surface unguarded.
enum class PlatformKind { Android, Ios, Simulator };

struct DeviceInfo {
    PlatformKind platform = PlatformKind::Android;
    QString platformVersion;
    /// Zero on other platforms.
    int androidApiLevel = 0;
    int androidDisplayApproximateDpi = 160;
    QString model;
    /// On iOS the hardware identifier, such as "iPhone10,3".
    QString architectureInfo;
    QString deviceId;
    QString language;
    QString appName;
    QString appVersionString;
    /// Identifies the runtime that the game was built with.
    QString build;
    bool hasVibrator = true;

    QSize screenPixels{640, 1138};
    /// In pixels.
    QMarginsF safeAreaInsets;

    bool isAndroid() const { return platform == PlatformKind::Android; }
    bool isIos() const { return platform == PlatformKind::Ios; }
    bool isSimulator() const { return platform == PlatformKind::Simulator; }
    bool isDevice() const { return !isSimulator(); }
    /// The platform as reports and requests name it.
    QString platformId() const { return isAndroid() ? u"android"_qs : isIos() ? u"ios"_qs : u"linux"_qs; }
};

class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& info() const = 0;

    virtual void vibrate(Milliseconds duration) = 0;
    /// With the idle timer off the screen stays on.
    virtual void setIdleTimer(bool isOn) = 0;
    virtual void hideStatusBar() = 0;
    /// Android's "immersiveSticky" mode.
    virtual void enterImmersiveMode() = 0;

    virtual bool openUrl(const QString& url) = 0;
    virtual bool canOpenUrl(const QString& url) const = 0;
    /// Android only.
    virtual bool isPackageInstalled(const QString& package) const = 0;

    /// Ends the application, with the exit event, once the present event is over.
    virtual void requestExit() = 0;
};

/// Whether another application is installed.
inline bool existsApp(const Device& device, const QString& androidPackage, const QString& iosScheme)
{
    if (device.info().isAndroid())
        return device.isPackageInstalled(androidPackage);
    return device.info().isIos() && device.canOpenUrl(iosScheme + u"://"_qs);
}

} // namespace kormela
