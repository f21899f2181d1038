/// An overlay with nothing to see, whose creation starts the game's services.
#pragma once

#include "engine/scenes/Scene.h"
#include "kit/routes/StartupRoutes.h"

namespace kormela::startup {

class DataLoadingOverlay final : public ui::Scene<StartupParams> {
public:
    explicit DataLoadingOverlay(std::function<void(const StartupParams&)> startUp) : startUp_(std::move(startUp)) {}

private:
    void create(const StartupParams& params) override { startUp_(params); }

    std::function<void(const StartupParams&)> startUp_;
};

} // namespace kormela::startup
