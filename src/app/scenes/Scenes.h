/// The scene registry, by feature: each function gives its routes their scenes, and the scenes their collaborators.
#pragma once

#include <memory>

namespace kormela {

namespace ui {
class SceneManager;
}
class WinFlow;
struct Services;

// A presenter is shared with the factories of its scenes, and so lives for the whole run.
void addHomeScenes(ui::SceneManager& scenes, Services& services);
void addPuzzleScenes(ui::SceneManager& scenes, Services& services, const std::shared_ptr<WinFlow>& winFlow);
std::shared_ptr<WinFlow> addWinScenes(ui::SceneManager& scenes, Services& services);
void addShopScenes(ui::SceneManager& scenes, Services& services);
void addSocialScenes(ui::SceneManager& scenes, Services& services);
void addSettingsScenes(ui::SceneManager& scenes, Services& services);

} // namespace kormela
