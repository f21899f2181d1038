/// The first scene: the logo and a sign of life while the game starts.
#pragma once

#include "base/Handle.h"
#include "engine/scenes/Scene.h"
#include "kit/routes/StartupRoutes.h"

namespace kormela {
class Device;
}

namespace kormela::startup {

class SplashScene final : public ui::Scene<StartupParams> {
public:
    explicit SplashScene(const Device& device) : device_(device) {}

private:
    void create(const StartupParams& params) override;
    void show(ui::Phase phase) override;
    void hide(ui::Phase phase) override;

    void addPictures();
    void addLoadingText();
    void coverUnsafeAreas();

    const Device& device_;
    Handle dotTimer_;
};

} // namespace kormela::startup
