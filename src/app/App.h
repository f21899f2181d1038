/// The game: given a platform and a stage, it owns every service and every scene.
#pragma once

#include <memory>

namespace kormela {

namespace ui {
class SceneManager;
class Stage;
} // namespace ui
class Startup;
struct Deployment;
struct Platform;
struct Services;

class App {
public:
    App(const Platform& platform, const Deployment& deployment, ui::Stage& stage);
    ~App();

    /// Goes to the first scene.
    void start();

    Services& services() const { return *services_; }
    ui::SceneManager& scenes() const { return *scenes_; }

private:
    void addStartupScenes();

    std::unique_ptr<ui::SceneManager> scenes_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<Startup> startup_;
};

} // namespace kormela
