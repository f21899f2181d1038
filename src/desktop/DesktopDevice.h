/// The phone that the desktop pretends to be.
#pragma once

#include "base/Signal.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace kormela {

class Clock;
struct Deployment;
struct Options;

/// Its id is kept in "device.json", where `"hasOtherApps": false` makes every other application seem absent.
class DesktopDevice final : public Device {
public:
    DesktopDevice(const Options& options, const Deployment& deployment, FileSystem& files, Clock& clock);

    const DeviceInfo& info() const override { return info_; }

    // A desktop has no motor, idle timer or system bars; tests read what was asked for.
    void vibrate(Milliseconds) override { ++vibrations; }
    void setIdleTimer(bool isOn) override { isIdleTimerOn = isOn; }
    void hideStatusBar() override {}
    void enterImmersiveMode() override { isImmersive = true; }

    bool openUrl(const QString& url) override;
    bool canOpenUrl(const QString& url) const override;
    bool isPackageInstalled(const QString&) const override { return hasOtherApps(); }
    void requestExit() override;

    Signal<const QString&> urlOpened;
    Signal<> exitRequested;
    int vibrations = 0;
    bool isIdleTimerOn = true;
    bool isImmersive = false;

private:
    bool hasOtherApps() const { return state_.value(u"hasOtherApps"_qs).toBool(true); }

    Clock& clock_;
    Preferences state_;
    DeviceInfo info_;
    Lifetime lifetime_;
};

} // namespace kormela
