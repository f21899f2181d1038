/*
 * Registers the settings scene and its overlays. The settings scene works through a presenter that
 * its factory keeps alive, while the overlays take the services directly and keep nothing between
 * openings here.
 */
#include "app/Services.h"
#include "app/scenes/Scenes.h"
#include "engine/scenes/SceneManager.h"
#include "kit/routes/SettingsRoutes.h"
#include "screens/settings/DeleteScanwordsOverlay.h"
#include "screens/settings/HowToPlayInfoOverlay.h"
#include "screens/settings/HowToPlayOverlay.h"
#include "screens/settings/SettingsPresenter.h"
#include "screens/settings/SettingsScene.h"

namespace kormela {

void addSettingsScenes(ui::SceneManager& scenes, Services& services)
{
    using namespace settings;

    // Created at registration and captured by value below; the scene gets a reference, so the
    // presenter has to outlast each scene made with it.
    const auto presenter = std::make_shared<SettingsPresenter>(SettingsPresenter::Collaborators{
        services.config, services.device, services.navigator, services.backEvent, services.push, services.vk});
    scenes.add(routes::settings, [presenter, &services] {
        return std::make_unique<SettingsScene>(*presenter, services.config, services.audioPlayer, services.backEvent);
    });
    scenes.add(routes::howtoplay, [&services] { return std::make_unique<HowToPlayOverlay>(services.config); });
    scenes.add(routes::howtoplayInfo, [&services] { return std::make_unique<HowToPlayInfoOverlay>(services.config); });
    // Gets both the catalogue and the files, and the native dialogs as well.
    scenes.add(routes::deleteScanwords, [&services] {
        return std::make_unique<DeleteScanwordsOverlay>(services.catalog, services.files, services.nativeUi);
    });
}

} // namespace kormela
