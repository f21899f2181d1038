/// The sign-in rows of the profile.
#pragma once

#include <array>

namespace kormela::profile {

/// `Gc` is what the game-services row reports on iOS; its state and picture still travel under `Gpgs`.
enum class LoginKind { Gpgs, Gc, Vk, Fb, Email };

inline constexpr std::array LoginButtons{LoginKind::Gpgs, LoginKind::Vk, LoginKind::Fb, LoginKind::Email};

} // namespace kormela::profile
