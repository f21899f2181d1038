/*
 * Registers the shop, the quick purchase and the wheel of fortune, each with a presenter of its
 * own that lives in the route's factory. The three presenters meet in the shared services, above
 * all the config, rather than knowing one another. The file also ties the network popup to
 * whatever scene is on screen when it falls due.
 */
#include "app/Services.h"
#include "app/scenes/Scenes.h"
#include "engine/scenes/SceneManager.h"
#include "kit/routes/ShopRoutes.h"
#include "platform/Device.h"
#include "screens/shop/ConnectionPopup.h"
#include "screens/shop/HowToBuyOverlays.h"
#include "screens/shop/QuickBuyOverlay.h"
#include "screens/shop/QuickBuyPresenter.h"
#include "screens/shop/ShopPresenter.h"
#include "screens/shop/ShopScene.h"
#include "screens/wheel/WheelFortuneOverlay.h"
#include "screens/wheel/WheelOfFortunePresenter.h"

#include <memory>

namespace kormela {
namespace {

void addShop(ui::SceneManager& scenes, Services& with)
{
    // The scene manager itself is passed as the first collaborator, so the presenter can move
    // between scenes.
    const auto presenter = std::make_shared<shop::ShopPresenter>(shop::ShopPresenter::Collaborators{
        scenes, with.clock, with.device, with.nativeUi, with.config, with.user, with.remoteConfig, with.saleManager,
        with.shopManager, with.adManager, with.serverLog, with.firstSession});
    scenes.add(routes::shop, [presenter, &with] {
        return std::make_unique<shop::ShopScene>(shop::ShopScene::Collaborators{
            *presenter, with.device, with.nativeUi, with.networkConnection, with.audioPlayer, with.backEvent});
    });
    scenes.add(routes::howToBuy1, [] { return std::make_unique<shop::HowToBuyInvitation>(); });
    scenes.add(routes::howToBuy2, [&with] { return std::make_unique<shop::HowToBuyEnding>(with.backEvent); });

    // Connected with the lifetime in Services and not with a scene's, so the popup can appear
    // outside the shop too. The signal's source is started by Startup::run.
    with.popupResumeNetwork.popupDue.connect(with.lifetime, [&scenes, &with] {
        // With no current view there is nothing to attach the popup to, and this occurrence is
        // dropped.
        if (ui::Group* view = scenes.currentView())
            shop::showConnectionPopup(*view, with.device.info(), scenes);
    });
}

// Takes the same shop manager and ad manager as the full shop, so both ways of buying go through
// the same objects.
void addQuickBuy(ui::SceneManager& scenes, Services& with)
{
    const auto presenter = std::make_shared<shop::QuickBuyPresenter>(
        shop::QuickBuyPresenter::Collaborators{with.clock, with.config, with.remoteConfig, with.shopManager,
                                               with.adManager, with.audioPlayer, with.analytics});
    scenes.add(routes::quickBuy,
               [presenter, &with] { return std::make_unique<shop::QuickBuyOverlay>(*presenter, with.nativeUi); });
}

void addWheel(ui::SceneManager& scenes, Services& with)
{
    using Presenter = wheel::WheelOfFortunePresenter;
    // The presenter outlives the overlay, so closing and reopening the wheel does not reset what
    // the presenter holds.
    const auto presenter = std::make_shared<Presenter>(Presenter::Collaborators{
        with.clock, with.preferences, with.config, with.serverLog, with.analytics, with.feedbackDialog});
    scenes.add(routes::wheelFortuneOverlay,
               [presenter] { return std::make_unique<wheel::WheelFortuneOverlay>(*presenter); });
}

} // namespace

void addShopScenes(ui::SceneManager& scenes, Services& services)
{
    addShop(scenes, services);
    addQuickBuy(scenes, services);
    addWheel(scenes, services);
}

} // namespace kormela
