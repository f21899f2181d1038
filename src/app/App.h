/// The game: given a platform and a stage, it owns every service and every scene.
#pragma once

#include <memory>

namespace kormela {

namespace ui {
class SceneManager;
class Stage;
} // namespace ui
namespace selfcheck {
class SelfCheck;
}
class DeveloperTools;
class Startup;
struct Deployment;
struct Platform;
struct Services;

class App {
public:
    App(const Platform& platform, const Deployment& deployment, ui::Stage& stage);
    ~App();

    /// Goes to the first scene or, when that is asked for, into the self-check mode, which alone uses the tools.
    void start(DeveloperTools& tools);

    Services& services() const { return *services_; }
    ui::SceneManager& scenes() const { return *scenes_; }

private:
    void addStartupScenes();

    std::unique_ptr<ui::SceneManager> scenes_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<Startup> startup_;
    std::unique_ptr<selfcheck::SelfCheck> selfCheck_;
};

} // namespace kormela
