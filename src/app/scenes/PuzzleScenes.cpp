#include "app/scenes/Scenes.h"

namespace kormela {

void addPuzzleScenes(ui::SceneManager&, Services&, const std::shared_ptr<WinFlow>&) {}

} // namespace kormela
