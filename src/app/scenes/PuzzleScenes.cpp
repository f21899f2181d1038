#include "app/scenes/Scenes.h"

namespace kormela {

void addPuzzleScenes(ui::SceneManager&, Services&) {}

} // namespace kormela
