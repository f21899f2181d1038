#include "app/scenes/Scenes.h"

namespace kormela {

void addShopScenes(ui::SceneManager&, Services&) {}

} // namespace kormela
