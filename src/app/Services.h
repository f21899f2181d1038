/// Everything that outlives the scenes, wired together. Only the code in this folder sees it whole.
#pragma once

#include "base/Deployment.h"
#include "kit/AudioPlayer.h"
#include "kit/navigation/BackEvent.h"
#include "kit/navigation/Panels.h"
#include "model/catalogue/Catalog.h"
#include "model/catalogue/ScanwordStorage.h"
#include "model/settings/ConfigManager.h"
#include "model/settings/User.h"
#include "model/shop/SaleManager.h"
#include "platform/Platform.h"
#include "services/account/AccountSignIn.h"
#include "services/account/AchievementSolvedList.h"
#include "services/account/GooglePlayGameServices.h"
#include "services/account/UserExists.h"
#include "services/account/UserLogin.h"
#include "services/account/UserUpdate.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/Composite.h"
#include "services/analytics/FirstSession.h"
#include "services/analytics/GoogleAnalitycs.h"
#include "services/analytics/MeasurementClient.h"
#include "services/api/ApiServer.h"
#include "services/api/ServerLog.h"
#include "services/config/RemoteConfig.h"
#include "services/config/TimeEvents.h"
#include "services/crash/CrashLogs.h"
#include "services/crash/SessionLog.h"
#include "services/feedback/FeedbackDialog.h"
#include "services/social/Facebook.h"
#include "services/social/Login.h"
#include "services/social/PushNotification.h"
#include "services/social/ShareChannels.h"
#include "services/social/ShareContent.h"
#include "services/social/UserId.h"
#include "services/social/UserImage.h"
#include "services/social/Vkontakte.h"
#include "services/store/ObservableResumeNetwork.h"
#include "services/store/PopupResumeNetwork.h"
#include "services/store/ShopManager.h"
#include "services/sync/Synchronizer.h"

namespace kormela {

/// Constructing it starts nothing; `Startup` does that. A member uses only those above it, except through callbacks.
struct Services : Platform {
    Services(const Platform& platform, const Deployment& settings, ui::Navigator& scenes);

    const Deployment& deployment;
    ui::Navigator& navigator;

    // Stored data.
    Catalog catalog;
    ScanwordStorage storage;
    ConfigManager config;
    User user;

    // Reports.
    SessionLog sessionLog;
    FirstSession firstSession;
    MeasurementClient measurementClient;
    Analytics mobileAnalytics;
    GoogleAnalitycs webAnalytics;
    Composite analytics;
    CrashLogs crashLogs;
    ServerLog serverLog;

    // The maker's servers.
    ApiServer apiServer;
    Synchronizer synchronizer;
    RemoteConfig remoteConfig;

    // The account and the social networks.
    GooglePlayGameServices gameServices;
    AchievementSolvedList achievements;
    UserLogin userLogin;
    UserUpdate userUpdate;
    UserExists userExists;
    AccountSignIn accountSignIn;
    Vkontakte vk;
    Facebook facebook;
    Login login;
    UserId userId;
    UserImage userImage;
    ShareContent shareContent;
    ShareChannels shareChannels;
    PushNotification push;

    // Hints and ads.
    TimeEvents timeEvents;
    AdManager adManager;
    SaleManager saleManager;
    ObservableResumeNetwork networkWatcher;
    PopupResumeNetwork popupResumeNetwork;
    ShopManager shopManager;

    // The shell.
    AudioPlayer audioPlayer;
    Panels panels;
    BackEvent backEvent;
    FeedbackDialog feedbackDialog;

    /// Owns the callbacks that stay for the whole run.
    Lifetime lifetime;
};

} // namespace kormela
