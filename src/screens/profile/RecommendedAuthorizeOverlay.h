/// Tells a player who buys hints without an account that signing in keeps them across devices.
#pragma once

#include "engine/scenes/Scene.h"

namespace kormela {
class AccountSignIn;
}

namespace kormela::profile {

class RecommendedAuthorizeOverlay final : public ui::Scene<> {
public:
    explicit RecommendedAuthorizeOverlay(AccountSignIn& account) : account_(account) {}

private:
    void create(const ui::NoParams&) override;
    void authorize();

    AccountSignIn& account_;
};

} // namespace kormela::profile
