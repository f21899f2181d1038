/// The scenes of the player's account and friends.
#pragma once

#include "engine/scenes/Navigator.h"
#include "services/social/HelpParams.h"

namespace kormela {

namespace routes {
inline constexpr ui::Route<> profile{"profile"};
inline constexpr ui::Route<> friendsList{"friendsList"};
inline constexpr ui::Route<> recommendedAuthorize{"recommendedAuthorize"};
inline constexpr ui::Route<HelpParams> help{"help"};
} // namespace routes

} // namespace kormela
