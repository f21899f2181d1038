/*
 * Puts the game together and starts it. The services are built over the scene manager and the
 * startup sequence over both, and then each feature registers factories for its routes. A normal
 * start goes to the splash scene, and the data loading overlay is handed a callback that runs the
 * startup sequence. A self-check start runs that sequence directly instead.
 */
#include "app/App.h"

#include "app/Services.h"
#include "app/Startup.h"
#include "app/scenes/Scenes.h"
#include "app/selfcheck/SelfCheck.h"
#include "engine/scenes/SceneManager.h"
#include "kit/navigation/WaitOverlay.h"
#include "platform/Device.h"
#include "screens/startup/DataLoadingOverlay.h"
#include "screens/startup/NewVersionOverlay.h"
#include "screens/startup/SplashScene.h"

namespace kormela {

App::App(const Platform& platform, const Deployment& deployment, ui::Stage& stage)
    : scenes_(std::make_unique<ui::SceneManager>(stage)),
      services_(std::make_unique<Services>(platform, deployment, *scenes_)),
      startup_(std::make_unique<Startup>(*services_, *scenes_))
{
    addStartupScenes();
    for (const auto addScenes : {addHomeScenes, addShopScenes, addSocialScenes, addSettingsScenes})
        addScenes(*scenes_, *services_);
    // The argument is evaluated before the call, so the win scenes are registered first and their
    // flow is ready for the puzzle presenter.
    addPuzzleScenes(*scenes_, *services_, addWinScenes(*scenes_, *services_));
}

// Left to themselves, members are destroyed in reverse order of declaration, and scenes_ would go
// last, after services_.
App::~App()
{
    // Scenes and presenters go while the services that they use are still there.
    scenes_.reset();
}

void App::start(DeveloperTools& tools)
{
    if (selfcheck::SelfCheck::isRequested(services_->deployment, services_->files)) {
        // Leaves out the loader and the sale file; the other steps of run are still done before
        // the check is built.
        startup_->run({.skipLoadBd = true});
        selfCheck_ = std::make_unique<selfcheck::SelfCheck>(*services_, *scenes_, tools);
        selfCheck_->start();
        return;
    }
    services_->device.hideStatusBar();
    scenes_->gotoScene(routes::splash, {.loadArgs = {services_->phone.notifications.launchNotification()}});
}

void App::addStartupScenes()
{
    Services& with = *services_;
    scenes_->add(routes::wait, [] { return std::make_unique<WaitOverlay>(); });
    scenes_->add(routes::splash, [&with] { return std::make_unique<startup::SplashScene>(with.device); });
    scenes_->add(routes::dataLoading, [this] {
        return std::make_unique<startup::DataLoadingOverlay>(
            [this](const StartupParams& params) { startup_->run(params); });
    });
    scenes_->add(routes::newVersion,
                 [&with] { return std::make_unique<startup::NewVersionOverlay>(with.device, with.deployment); });
}

} // namespace kormela
