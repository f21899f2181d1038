/// Invites the player to ask the composers for a hint in the maker's community.
#pragma once

#include "engine/scenes/Scene.h"

namespace kormela {
class Device;
struct Deployment;
} // namespace kormela

namespace kormela::puzzle {

class AskVkOverlay final : public ui::Scene<> {
public:
    AskVkOverlay(Device& device, const Deployment& deployment) : device_(device), deployment_(deployment) {}

private:
    void create(const ui::NoParams&) override;
    void close() { closeOverlay(ui::fade(400ms)); }

    Device& device_;
    const Deployment& deployment_;
};

} // namespace kormela::puzzle
