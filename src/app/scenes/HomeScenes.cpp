#include "app/Services.h"
#include "app/scenes/Scenes.h"
#include "engine/scenes/SceneManager.h"
#include "kit/routes/CatalogueRoutes.h"

namespace kormela {

void addHomeScenes(ui::SceneManager& scenes, Services& services)
{
    struct EmptyHome : ui::Scene<HomeParams> {
        explicit EmptyHome(BackEvent& stack) : backEvent(stack) {}
        void create(const HomeParams&) override { backEvent.addToStack(); }
        BackEvent& backEvent;
    };
    scenes.add(routes::home, [&services] { return std::make_unique<EmptyHome>(services.backEvent); });
}

} // namespace kormela
