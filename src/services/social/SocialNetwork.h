/// The networks at which a player can have an identity.
#pragma once

namespace kormela {

enum class SocialNetwork { Vk, Facebook, Twitter };

} // namespace kormela
