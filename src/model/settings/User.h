/// The player's account on the API server.
#pragma once

#include <QString>

#include <optional>

namespace kormela {

struct User {
    /// Absent while there is no account. Servers and files give it as a number or a text: see `json::toText`.
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> registration_type;
    std::optional<QString> social_id;
    std::optional<QString> date_added;
    /// The token of every request that acts for the account. It must not reach any log.
    std::optional<QString> hash;

    bool hasCredentials() const { return id && hash; }

    friend bool operator==(const User&, const User&) = default;
};

} // namespace kormela
