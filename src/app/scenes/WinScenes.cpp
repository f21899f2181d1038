#include "app/scenes/Scenes.h"
#include "engine/scenes/SceneManager.h"
#include "screens/win/WinPresenter.h"

namespace kormela {

std::shared_ptr<WinFlow> addWinScenes(ui::SceneManager& scenes, Services&)
{
    return std::make_shared<win::WinPresenter>(scenes);
}

} // namespace kormela
