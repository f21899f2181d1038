/// Dims the screen and takes all touches while a heavy scene is about to be built.
#pragma once

#include "engine/scenes/Scene.h"
#include "kit/routes/StartupRoutes.h"

namespace kormela {

class WaitOverlay final : public ui::Scene<WaitParams> {
    void create(const WaitParams& params) override;
};

} // namespace kormela
