/// Tells the player that the store has a newer version of the game.
#pragma once

#include "engine/scenes/Scene.h"

namespace kormela {
class Device;
struct Deployment;
} // namespace kormela

namespace kormela::startup {

class NewVersionOverlay final : public ui::Scene<> {
public:
    NewVersionOverlay(Device& device, const Deployment& deployment) : device_(device), deployment_(deployment) {}

private:
    void create(const ui::NoParams&) override;
    void openStorePage();

    Device& device_;
    const Deployment& deployment_;
};

} // namespace kormela::startup
