/// The game-services player on whom an account rests.
#pragma once

#include <QString>

#include <optional>

namespace kormela {

struct PlayerRecord {
    std::optional<QString> playerId;
    std::optional<QString> playerName;
};

} // namespace kormela
