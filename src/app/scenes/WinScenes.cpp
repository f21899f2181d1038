#include "app/scenes/Scenes.h"

namespace kormela {

void addWinScenes(ui::SceneManager&, Services&) {}

} // namespace kormela
