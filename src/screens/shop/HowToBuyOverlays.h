/// The two windows of the purchase tutorial: the invitation to the shop, and the closing words after the free pack.
#pragma once

#include "engine/scenes/Scene.h"

namespace kormela {
class BackEvent;
}

namespace kormela::shop {

class HowToBuyInvitation final : public ui::Scene<> {
    void create(const ui::NoParams&) override;
};

class HowToBuyEnding final : public ui::Scene<> {
public:
    explicit HowToBuyEnding(BackEvent& backEvent) : backEvent_(backEvent) {}

private:
    void create(const ui::NoParams&) override;
    void hide(ui::Phase phase) override;

    BackEvent& backEvent_;
    bool isConfirmed_ = false;
};

} // namespace kormela::shop
