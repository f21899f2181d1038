/*
 * Builds the puzzle presenter and registers the scenes around it. The grid and the question list
 * are two views over one ScanwordPresenter, so changing from one to the other keeps the presenter
 * and what it holds. The factories own the presenters through shared pointers, and each scene
 * receives a plain reference.
 */
#include "app/scenes/PuzzleScenes.h"

#include "app/Services.h"
#include "app/scenes/Scenes.h"
#include "engine/scenes/SceneManager.h"
#include "screens/puzzle/grid/SceneGrid.h"
#include "screens/puzzle/list/SceneQuestionsList.h"
#include "screens/puzzle/overlays/AskVkOverlay.h"
#include "screens/puzzle/overlays/ZoomImageOverlay.h"

namespace kormela {

// Gathers the collaborators by name. Designated initialisers have to follow the order in which the
// struct declares its fields, so a new collaborator must be placed here at the matching position.
// The win flow is shared with the win scenes, which are registered earlier and create it.
std::shared_ptr<puzzle::ScanwordPresenter> makeScanwordPresenter(Services& services,
                                                                 const std::shared_ptr<WinFlow>& winFlow)
{
    return std::make_shared<puzzle::ScanwordPresenter>(puzzle::ScanwordPresenter::Collaborators{
        .edition = services.deployment.edition(),
        .loop = services.loop,
        .clock = services.clock,
        .device = services.device,
        .files = services.files,
        .preferences = services.preferences,
        .nativeUi = services.nativeUi,
        .audioPlayer = services.audioPlayer,
        .navigator = services.navigator,
        .backEvent = services.backEvent,
        .catalog = services.catalog,
        .storage = services.storage,
        .config = services.config,
        .synchronizer = services.synchronizer,
        .remoteConfig = services.remoteConfig,
        .achievements = services.achievements,
        .gameServices = services.gameServices,
        .shopManager = services.shopManager,
        .adManager = services.adManager,
        .timeEvents = services.timeEvents,
        .analytics = services.analytics,
        .firstSession = services.firstSession,
        .serverLog = services.serverLog,
        .sessionLog = services.sessionLog,
        .crashLogs = services.crashLogs,
        .winFlow = winFlow,
    });
}

void addPuzzleScenes(ui::SceneManager& scenes, Services& services, const std::shared_ptr<WinFlow>& winFlow)
{
    const auto presenter = makeScanwordPresenter(services, winFlow);
    // The shared part of the menu bars is created once, when the route is registered, and kept in
    // the closure, so successive grids use the same one. The device info is read each time a grid
    // is built.
    scenes.add(routes::SceneGrid, [&services, presenter, menuBars = std::make_shared<puzzle::MenuBar::Shared>()] {
        return std::make_unique<puzzle::SceneGrid>(puzzle::SceneGrid::Collaborators{
            *presenter, services.device.info(), services.preferences, services.panels, *menuBars});
    });
    scenes.add(routes::SceneQuestionsList, [&services, presenter] {
        return std::make_unique<puzzle::SceneQuestionsList>(*presenter, services.device.info(), services.panels);
    });
    // As with the menu bars, the init-capture makes one presenter for all openings of the overlay.
    scenes.add(routes::zoomImage, [&services, zoomPresenter = std::make_shared<puzzle::ZoomImagePresenter>()] {
        return std::make_unique<puzzle::ZoomImageOverlay>(*zoomPresenter, services.panels);
    });
    scenes.add(routes::askVK,
               [&services] { return std::make_unique<puzzle::AskVkOverlay>(services.device, services.deployment); });
}

} // namespace kormela
