/// A phone for tests: real files in a folder of its own, a manual clock, and fakes that record what they are asked.
#pragma once

#include "base/Deployment.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/EventLoop.h"
#include "platform/FileSystem.h"
#include "platform/ManualClock.h"
#include "platform/NativeUi.h"
#include "platform/NetworkConnection.h"
#include "platform/Preferences.h"
#include "support/FakeHttp.h"
#include "support/Printers.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <vector>

namespace kormela {

// Shows nothing: alerts, toasts and the indicator's state are kept for the test to look at, and an
// alert stays open until the test calls `choose`.
struct FakeNativeUi final : NativeUi {
    using NativeUi::showAlert;
    void showAlert(Owner owner, const Alert& alert, AlertCallback onChosen) override
    {
        alerts.push_back(alert);
        // Each alert replaces `choose`, so an earlier one can no longer be answered. The callback
        // is copied to a local before it runs, because it may show another alert, and that
        // assignment destroys this lambda with its captures. Nothing happens when the callback is
        // empty or its owner is gone.
        choose = [owner = std::move(owner), onChosen = std::move(onChosen)](int button) {
            if (const AlertCallback callback = onChosen; callback && owner.isAlive())
                callback(button);
        };
    }
    void showToast(const QString& text, ToastDuration) override { toasts << text; }
    void setActivityIndicator(bool isOn) override { isActivityIndicatorOn = isOn; }

    std::vector<Alert> alerts;
    /// Answers the last alert.
    AlertCallback choose;
    QStringList toasts;
    bool isActivityIndicatorOn = false;
};

struct FakeDevice final : Device {
    const DeviceInfo& info() const override { return details; }
    void vibrate(Milliseconds duration) override { vibrations.push_back(duration); }
    void setIdleTimer(bool isOn) override { isIdleTimerOn = isOn; }
    void hideStatusBar() override {}
    void enterImmersiveMode() override {}
    // Reports success for every address, so a test checks `openedUrls` to learn what was asked
    // for.
    bool openUrl(const QString& url) override
    {
        openedUrls << url;
        return true;
    }
    // One flag answers for every address and every package; a test clears it to play a phone
    // without them.
    bool canOpenUrl(const QString&) const override { return hasOtherApps; }
    bool isPackageInstalled(const QString&) const override { return hasOtherApps; }
    void requestExit() override { isExitRequested = true; }

    // `info` returns a reference to this, so a change made by a test shows at the next read.
    DeviceInfo details{.platformVersion = u"13"_qs,
                       .androidApiLevel = 33,
                       .androidDisplayApproximateDpi = 320,
                       .model = u"Test phone"_qs,
                       .architectureInfo = u"arm64"_qs,
                       .deviceId = u"device-1"_qs,
                       .language = u"ru"_qs,
                       .appName = u"Кормела"_qs,
                       .appVersionString = u"1.0.0"_qs,
                       .build = u"test"_qs};
    std::vector<Milliseconds> vibrations;
    QStringList openedUrls;
    bool hasOtherApps = true;
    bool isIdleTimerOn = true;
    bool isExitRequested = false;
};

struct FakeAudio final : Audio {
    void mixWithOtherApps() override {}
    void preload(const QString&) override {}
    void play(const QString& name) override { played << name; }

    QStringList played;
};

struct FakeNetworkConnection final : NetworkConnection {
    // Read anew at each call, so a test can cut the connection halfway through.
    bool isAvailable() override { return isUp; }

    bool isUp = true;
};

/// A folder that the build fills: "resources" or "content".
inline QString sharedFolder(const QString& name)
{
    // The path starts from the executable, not from the working directory, and needs an existing
    // `QCoreApplication`.
    return QCoreApplication::applicationDirPath() + u"/../share/"_qs + name;
}

/// Fixtures derive from it. An error that no handler catches fails the test unless `errors` is cleared.
struct TestPlatform {
    explicit TestPlatform(const QString& resourceFolder = sharedFolder(u"resources"_qs));
    ~TestPlatform();

    // Declared first because `files` is built on its path. Members are destroyed in reverse order,
    // so the folder is removed only after everything that works in it.
    QTemporaryDir dataFolder;
    Deployment deployment;
    EventLoop loop;
    ManualClock clock{loop, QDateTime(QDate(2024, 3, 15), QTime(12, 0))};
    FileSystem files;
    Preferences preferences{files};
    FakeHttp http{files};
    FakeNetworkConnection networkConnection;
    FakeDevice device;
    FakeAudio audio;
    FakeNativeUi nativeUi;
    // Declared before `owner`, which is therefore destroyed first: the handler that writes here is
    // connected under that lifetime.
    QStringList errors;
    /// The owner of the test's own callbacks.
    Lifetime owner;
};

} // namespace kormela
