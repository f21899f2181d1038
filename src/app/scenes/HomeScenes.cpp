/*
 * Registers the catalogue's scenes and builds what they share. One Browser object holds the
 * sidebar, filter, cover queue, banner and presenters, and the factories that need it hold it by
 * shared pointer. A scene is made anew by its factory, while the state in the presenters and the
 * filter stays from one visit to the next. The end of a login's synchronisation is passed to the
 * home presenter.
 */
#include "app/Services.h"
#include "app/scenes/Scenes.h"
#include "engine/scenes/SceneManager.h"
#include "kit/routes/CatalogueRoutes.h"
#include "kit/sidemenu/SidebarGeneral.h"
#include "model/catalogue/FilterList.h"
#include "screens/catalogue/banner/Banner.h"
#include "screens/catalogue/comments/CommentsOverlay.h"
#include "screens/catalogue/filter/FilterOverlay.h"
#include "screens/catalogue/home/HomePresenter.h"
#include "screens/catalogue/home/HomeScene.h"
#include "screens/catalogue/series/ContentScene.h"
#include "screens/catalogue/series/SeriesPresenter.h"
#include "screens/catalogue/series/SeriesScene.h"
#include "screens/catalogue/tiles/QueueDownload.h"

namespace kormela {
namespace {

using namespace catalogue;

/// What the catalogue's scenes keep for the whole run.
struct Browser {
    // The two references are supplied by make_shared; the members below are built from them by
    // their default initialisers. These run in order of declaration, so a member may use those
    // above it and none below.
    Services& services;
    ui::Stage& stage;
    SidebarGeneral sidebar{{stage, services.navigator, services.device, services.files, services.deployment,
                            services.config, services.audioPlayer, services.analytics, services.firstSession,
                            services.gameServices, services.vk}};
    // One filter list goes to both the home and the series presenter, so the two work with the
    // same choice.
    FilterList filterList{services.catalog, services.files, services.config};
    // Reaches the scenes through forScenes, so home and content put their cover downloads into one
    // queue.
    QueueDownload covers{services.http};
    Banner banner{services.http, services.device, services.deployment};

    // Names filterList, so it has to stay below it and above the presenters that take it.
    CataloguePresenter::Collaborators forPresenters{.navigator = services.navigator,
                                                    .deployment = services.deployment,
                                                    .files = services.files,
                                                    .http = services.http,
                                                    .zip = services.zip,
                                                    .preferences = services.preferences,
                                                    .catalog = services.catalog,
                                                    .filterList = filterList,
                                                    .config = services.config,
                                                    .saleManager = services.saleManager,
                                                    .adManager = services.adManager};
    // Handed to both HomeScene and ContentScene; it needs covers and banner to be built already.
    CatalogueView::Collaborators forScenes{.navigator = services.navigator,
                                           .deployment = services.deployment,
                                           .list = {services.device, services.files, covers},
                                           .banner = banner,
                                           .nativeUi = services.nativeUi,
                                           .audioPlayer = services.audioPlayer,
                                           .panels = services.panels,
                                           .backEvent = services.backEvent};

    HomePresenter home{forPresenters, services.analytics, services.firstSession};
    SeriesPresenter series{forPresenters};
    comments::CommentsOverlayPresenter comments{services.navigator, services.apiServer, services.nativeUi};
    // Declared last and therefore destroyed first, so the login handler is released before the
    // home presenter that it refers to.
    Lifetime lifetime{};
};

} // namespace

// Builds the Browser once, at registration, and not when a scene is first shown. The copies of the
// shared pointer in the factories keep it alive after this function returns, for as long as the
// scene manager keeps those factories.
void addHomeScenes(ui::SceneManager& scenes, Services& services)
{
    const auto browser = std::make_shared<Browser>(services, scenes.stage());
    // Captures a plain reference to the presenter, because a shared pointer here would let the
    // connection keep alive the very object that owns it.
    services.userLogin.synchronised.connect(browser->lifetime, [&home = browser->home] { home.onSynchronised(); });

    scenes.add(routes::home, [browser, &services] {
        return std::make_unique<HomeScene>(browser->forScenes,
                                           HomeScene::OwnCollaborators{.presenter = browser->home,
                                                                       .http = services.http,
                                                                       .gameServices = services.gameServices,
                                                                       .sidebar = browser->sidebar});
    });
    scenes.add(routes::Filter, [] { return std::make_unique<FilterOverlay>(); });
    // This scene needs nothing from the Browser and works on the services alone. The series
    // presenter goes to the content scene below instead.
    scenes.add(routes::series, [&services] {
        return std::make_unique<SeriesScene>(services.catalog, services.audioPlayer, services.backEvent);
    });
    scenes.add(routes::content,
               [browser] { return std::make_unique<ContentScene>(browser->forScenes, browser->series); });
    // The presenter outlasts the overlay, so a reopened overlay gets the same one.
    scenes.add(routes::comments, [browser] { return std::make_unique<comments::CommentsOverlay>(browser->comments); });
}

} // namespace kormela
