/// The scenes in which the player browses the catalogue.
#pragma once

#include "engine/scenes/Navigator.h"

#include <optional>

namespace kormela {

struct HomeParams {
    /// The puzzle that the player has just left with the back key.
    std::optional<int> scanword_id;
};

struct ContentParams {
    int series_id = 1;
    QString series_name;
};

struct CommentsParams {
    std::optional<int> idScanword;
};

namespace routes {
inline constexpr ui::Route<HomeParams> home{"home"};
inline constexpr ui::Route<> series{"series"};
inline constexpr ui::Route<ContentParams> content{"content"};
inline constexpr ui::Route<CommentsParams> comments{"comments"};
} // namespace routes

} // namespace kormela
