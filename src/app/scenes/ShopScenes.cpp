#include "app/Services.h"
#include "app/scenes/Scenes.h"
#include "engine/scenes/SceneManager.h"
#include "kit/routes/ShopRoutes.h"
#include "screens/wheel/WheelFortuneOverlay.h"
#include "screens/wheel/WheelOfFortunePresenter.h"

#include <memory>

namespace kormela {
namespace {

void addWheel(ui::SceneManager& scenes, Services& with)
{
    using Presenter = wheel::WheelOfFortunePresenter;
    const auto presenter = std::make_shared<Presenter>(Presenter::Collaborators{
        with.clock, with.preferences, with.config, with.serverLog, with.analytics, with.feedbackDialog});
    scenes.add(routes::wheelFortuneOverlay,
               [presenter] { return std::make_unique<wheel::WheelFortuneOverlay>(*presenter); });
}

} // namespace

void addShopScenes(ui::SceneManager& scenes, Services& services)
{
    addWheel(scenes, services);
}

} // namespace kormela
