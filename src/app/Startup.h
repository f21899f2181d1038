/// Brings up every service in a fixed order, and keeps the handlers that stay for the whole run.
#pragma once

#include "kit/routes/StartupRoutes.h"
#include "services/content/Loader.h"
#include "services/content/LoaderHost.h"

namespace kormela {

namespace ui {
class SceneManager;
}
enum class SystemEvent;
struct Services;

class Startup final : private LoaderHost {
public:
    Startup(Services& services, ui::SceneManager& scenes);

    /// Requests are only started; nothing here waits for an answer.
    void run(const StartupParams& params);

private:
    void startCrashReports();
    void startSocialClients();
    void loadSettings();
    void startHintLog();
    void startAnalytics();
    void startAds();
    void startNotifications(const LaunchArguments& loadArgs);
    void scheduleReturnNotification();

    void onNotification(const LocalNotification& notification);
    void onSystemEvent(SystemEvent event);
    void onResume();
    void onExit();

    bool isSplashCurrent() const override;
    void goHome() override;
    void showNewVersion() override;

    Services& with_;
    ui::SceneManager& scenes_;
    Loader loader_;
    Lifetime lifetime_;
};

} // namespace kormela
