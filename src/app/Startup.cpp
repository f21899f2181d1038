/*
 * Brings up the services in sequence and then reacts to events for the rest of the run. run
 * connects the handlers for scene requests, touches, system events and notifications, loads the
 * settings, and starts the loader, ads and shop. The loader reports back through the LoaderHost
 * overrides at the end, which turn its wishes into scene changes. Resume and exit events renew the
 * return notification and write the closing reports.
 */
#include "app/Startup.h"

#include "app/SceneDescription.h"
#include "app/Services.h"
#include "engine/Stage.h"
#include "engine/scenes/SceneManager.h"
#include "kit/routes/CatalogueRoutes.h"
#include "kit/routes/ShopRoutes.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/EventLoop.h"
#include "platform/NativeUi.h"
#include "platform/TwitterClient.h"

namespace kormela {
namespace {

// Written into the scheduled notification and compared on receipt, so both ends have to use this
// constant.
const QString RETURN_NOTIFICATION_TYPE = u"BackInScanword"_qs;
constexpr Seconds RETURN_NOTIFICATION_DELAY = std::chrono::days(8);
// The number 5 is also spelled out in the notification's text and in the alert, so a change here
// means changing both texts.
constexpr int RETURN_GIFT = 5;
// The comparison in onResume is strict: level 28 is left alone, while 29 and above enter immersive
// mode again.
constexpr int LAST_API_LEVEL_THAT_STAYS_IMMERSIVE = 28;

} // namespace

// The loader's arguments are read through with_, so with_ has to stay declared above loader_. The
// loader also receives this object as its host while construction is still under way, before run
// has started anything.
Startup::Startup(Services& services, ui::SceneManager& scenes)
    : with_(services), scenes_(scenes),
      loader_({with_.deployment, with_.clock, with_.device, with_.files, with_.http, with_.nativeUi, with_.catalog,
               with_.config, with_.apiServer, with_.synchronizer, with_.crashLogs, *this})
{}

// Crash reporting comes first so that it covers the steps after it. The settings are loaded before
// the hint log, the sign-in and the notifications, since these work with the hints or the user
// that the settings supply. Each call connects the handlers again, so this is meant for one call
// per run.
void Startup::run(const StartupParams& params)
{
    startCrashReports();
    with_.backEvent.installKeyHandler(with_.loop);
    startSocialClients();
    with_.audioPlayer.preload();
    with_.catalog.close();
    loadSettings();
    with_.apiServer.init();
    startHintLog();
    startAnalytics();
    with_.firstSession.init();
    with_.remoteConfig.init();
    with_.loop.system.connect(lifetime_, [this](SystemEvent event) { onSystemEvent(event); });
    with_.popupResumeNetwork.init();
    scenes_.stage().setBackground(WHITE);
    // The self-check sets this flag, and then neither the loader nor the request for the sale file
    // is started.
    if (!params.skipLoadBd) {
        loader_.start();
        loader_.getSaleFile();
    }
    with_.accountSignIn.signInAtStartUp();
    startAds();
    startNotifications(params.loadArgs);
    with_.shopManager.init();
    with_.shopManager.updateProductList();
    with_.feedbackDialog.init(
        {{u"android"_qs, with_.deployment.STORE_URL_ANDROID}, {u"ios"_qs, with_.deployment.STORE_URL_IOS}});
    with_.facebook.init();
}

// Connects the log's sources before errors are caught, so that a report can draw on the scenes and
// touches that led up to it.
void Startup::startCrashReports()
{
    scenes_.requested.connect(lifetime_, [this](const ui::SceneRequest& request) {
        with_.analytics.onSceneRequested(request.name);
        if (request.isOverlay)
            with_.sessionLog.showOverlay(request.name, describe(request));
        else
            with_.sessionLog.gotoScene(request.name, describe(request));
    });
    scenes_.stage().buttonTouched.connect(lifetime_, [this](const QString& name, const ui::TouchEvent& event) {
        with_.sessionLog.touch(name, event.x, event.y);
    });
    with_.crashLogs.catchErrors();
    with_.crashLogs.checkCache();
}

void Startup::startSocialClients()
{
    const Deployment& settings = with_.deployment;
    with_.phone.twitter.init(settings.TWITTER_CONSUMER_KEY, settings.TWITTER_CONSUMER_SECRET,
                             settings.TWITTER_CALLBACK_URL);
    with_.vk.init(settings.VK_APP_ID);
    with_.push.init();
}

void Startup::loadSettings()
{
    with_.config.load();
    // Taken after the load, so the log shows the settings that this run really begins with.
    with_.sessionLog.variablesState({{u"settings"_qs, with_.config.getSettingsTable()}});
    // With automatic switch-off disabled, the idle timer is stopped to keep the screen on.
    // Otherwise the device's own behaviour is left untouched.
    if (!with_.config.getAutoOffDisplay())
        with_.device.setIdleTimer(false);
    // Assigns into the existing User, the same object that the Services constructor handed to
    // other members.
    with_.user = with_.config.getUser();
}

void Startup::startHintLog()
{
    const DeviceInfo& device = with_.device.info();
    // The hints are read when the getter is called, not now, so later entries carry the current
    // number. It is set before the first entry below. The capture refers to the config itself and
    // does not depend on this object.
    with_.serverLog.setHintGetter([&config = with_.config] { return config.getHints(); });
    with_.serverLog.logHints(u"app_start"_qs,
                             {{u"ver"_qs, device.appVersionString}, {u"platform"_qs, device.platformId()}});
}

// Each back end is initialised before it joins the composite, which passes on what the handlers
// here report to it.
void Startup::startAnalytics()
{
    with_.mobileAnalytics.init();
    with_.analytics.add(with_.mobileAnalytics);
    with_.webAnalytics.init(with_.measurementClient);
    with_.analytics.add(with_.webAnalytics);
    with_.analytics.enableScenesTrack({routes::wait});
}

void Startup::startAds()
{
    const DeviceInfo& device = with_.device.info();
    const Deployment& settings = with_.deployment;
    // On a platform that is neither Android nor iOS the key is a null string, and the ad manager
    // is initialised all the same.
    const QString key = device.isAndroid() ? settings.AD_KEY_ANDROID : device.isIos() ? settings.AD_KEY_IOS : QString();
    with_.adManager.init({}, {.appKey = key, .testMode = settings.TEST_MODE});
}

void Startup::startNotifications(const LaunchArguments& loadArgs)
{
    with_.phone.notifications.received.connect(
        lifetime_, [this](const LocalNotification& notification) { onNotification(notification); });
    // The notification that launched the app comes in the start parameters, so it is passed by
    // hand to the same handler and earns the same gift.
    if (loadArgs.notification)
        onNotification(*loadArgs.notification);
    scheduleReturnNotification();
}

// Replaces the pending reminder with one due 8 days from now. As it runs at startup and on each
// resume, the delay counts from the last of these: started on day 1 and resumed on day 3, the app
// reminds the player on day 11. cancelAll also drops any other local notification that is
// scheduled.
void Startup::scheduleReturnNotification()
{
    with_.phone.notifications.cancelAll();
    with_.phone.notifications.schedule(RETURN_NOTIFICATION_DELAY, {.alert = u"Получите 5 бесплатных подсказок!"_qs,
                                                                   .badge = 2,
                                                                   .sound = u"Sounds/action-button.wav"_qs,
                                                                   .custom = {{u"type"_qs, RETURN_NOTIFICATION_TYPE}}});
}

void Startup::onNotification(const LocalNotification& notification)
{
    // Other types, and notifications with no type at all, bring no gift.
    if (notification.custom[u"type"] != RETURN_NOTIFICATION_TYPE)
        return;
    with_.config.addHints(RETURN_GIFT);
    // Saved before the alert is shown, so the gift does not depend on the player closing the
    // alert.
    with_.config.save();
    with_.nativeUi.showAlert({u"Поздравляем!"_qs, u"Мы начислили вам 5 подсказок"_qs, {u"OK"_qs}});
}

void Startup::onSystemEvent(SystemEvent event)
{
    if (event == SystemEvent::ApplicationResume)
        onResume();
    else if (event == SystemEvent::ApplicationExit)
        onExit();
}

void Startup::onResume()
{
    scheduleReturnNotification();
    const DeviceInfo& device = with_.device.info();
    if (device.isAndroid() && device.androidApiLevel > LAST_API_LEVEL_THAT_STAYS_IMMERSIVE)
        with_.device.enterImmersiveMode();
    with_.analytics.appOpen();
}

// The uptime is stored in the first-session record before that record is logged, or the report
// would lack it.
void Startup::onExit()
{
    with_.catalog.close();
    with_.crashLogs.free();
    with_.timeEvents.updateSumTimeSessions();
    with_.firstSession.setParam(u"uptime"_qs, static_cast<qint64>(with_.clock.uptime().count()));
    with_.analytics.logFirstSession(with_.firstSession);
}

bool Startup::isSplashCurrent() const
{
    return scenes_.currentScene() == routes::splash;
}

void Startup::goHome()
{
    scenes_.gotoScene(routes::home);
}

void Startup::showNewVersion()
{
    // It would take the wheel's place, and the day's prize with it. The next start asks again.
    if (scenes_.currentOverlay() != routes::wheelFortuneOverlay)
        scenes_.showOverlay(routes::newVersion);
}

} // namespace kormela
