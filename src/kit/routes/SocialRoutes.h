/// The scenes of the player's account and friends.
#pragma once

#include "engine/scenes/Navigator.h"
#include "services/social/HelpParams.h"

namespace kormela {

struct ShareParams {
    /// The puzzle that was solved.
    int scanword_id = 0;
};

namespace routes {
inline constexpr ui::Route<> profile{"profile"};
inline constexpr ui::Route<> friendsList{"friendsList"};
inline constexpr ui::Route<> recommendedAuthorize{"recommendedAuthorize"};
inline constexpr ui::Route<HelpParams> help{"help"};
inline constexpr ui::Route<ShareParams> share{"share"};
inline constexpr ui::Route<> friendsListVK{"friendsListVK"};
} // namespace routes

} // namespace kormela
