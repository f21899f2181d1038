#include "app/scenes/Scenes.h"

namespace kormela {

void addSettingsScenes(ui::SceneManager&, Services&) {}

} // namespace kormela
