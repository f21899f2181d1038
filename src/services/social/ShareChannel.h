/// The ways by which the player can tell friends something.
#pragma once

namespace kormela {

/// `More` is the system's share sheet.
enum class ShareChannel { WhatsApp, Vk, Facebook, Twitter, More };

} // namespace kormela
