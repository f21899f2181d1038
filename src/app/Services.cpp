/*
 * Builds the whole object graph of services in one constructor. The Platform base is initialised
 * first, which is why files, clock, http and phone can be used by every member after it. Stored
 * data comes next, then reporting, the server side, accounts, the shop and the shell, each handed
 * references to what it needs.
 */
#include "app/Services.h"

namespace kormela {

// Members are initialised in the order of their declaration in Services.h, whatever the order
// written here, so moving a declaration can hand over an object that is not yet built. The score
// callback of config reaches forward to gameServices, which is constructed much later; it works
// because it captures this and must not be called until construction is over. The deployment and
// the navigator are kept as references and have to outlive this object. Members with no entry
// here, such as catalog and panels, are default-constructed in their declared place.
Services::Services(const Platform& platform, const Deployment& settings, ui::Navigator& scenes)
    : Platform(platform), deployment(settings), navigator(scenes), storage(catalog, clock),
      config(files, clock, catalog, [this](int score) { gameServices.setHighscore(score); }),

      sessionLog(clock), firstSession(files), measurementClient(deployment, http, device),
      mobileAnalytics(phone.analytics, device), analytics(device),
      crashLogs({deployment, loop, clock, device, files, http, networkConnection, nativeUi, user, sessionLog,
                 firstSession, analytics}),
      serverLog(deployment, http, files, clock, device, user),

      apiServer(deployment, http, nativeUi, catalog, user,
                [this](const Failure& failure) { crashLogs.sendError(failure); }),
      synchronizer({apiServer, config, catalog, preferences, clock, user,
                    [this](const QString& type) { serverLog.logHints(type); }}),
      remoteConfig(phone.remoteConfig, device, analytics),

      gameServices(phone.gameServices, device, http, files, nativeUi, deployment), achievements(deployment),
      userLogin({http, clock, nativeUi, deployment, config, user, synchronizer, sessionLog, firstSession}),
      userUpdate(http, deployment, config, user), userExists(http, deployment),
      accountSignIn(gameServices, userLogin, userUpdate, user), vk(phone.vk, nativeUi, deployment),
      facebook(phone.facebook), login(vk, phone.facebook, phone.twitter), userId(vk, phone.twitter),
      userImage(vk, phone.facebook, phone.twitter, http, files), shareContent(phone.shareSheet, device, nativeUi),
      shareChannels({deployment, device, nativeUi, vk, facebook, phone.twitter, shareContent, analytics, firstSession}),
      push(phone.push, config, deployment),

      timeEvents(clock, preferences, catalog, user), adManager(phone.ads, device, preferences, remoteConfig),
      saleManager(files, clock, device), networkWatcher(clock, http, deployment),
      popupResumeNetwork(networkWatcher, preferences),
      shopManager({deployment, device, files, preferences, nativeUi, networkConnection, phone.store, saleManager,
                   config, serverLog, synchronizer, networkWatcher}),

      audioPlayer(audio, config), backEvent(navigator, panels, device, nativeUi),
      feedbackDialog(clock, device, nativeUi, preferences, deployment)
{}

} // namespace kormela
