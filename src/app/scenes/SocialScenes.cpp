#include "app/scenes/Scenes.h"

namespace kormela {

void addSocialScenes(ui::SceneManager&, Services&) {}

} // namespace kormela
