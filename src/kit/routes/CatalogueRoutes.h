/// The scenes in which the player browses the catalogue.
#pragma once

#include "base/Lifetime.h"
#include "engine/scenes/Navigator.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace kormela {

struct HomeParams {
    /// The puzzle that the player has just left, with the back key or the back button.
    std::optional<int> scanword_id;
    /// Its folder, given only by the back button.
    std::optional<QString> pathToScanword;
};

struct ContentParams {
    int series_id = 1;
    QString series_name;
};

struct CommentsParams {
    int idScanword = 0;
};

struct FilterParams {
    QString activeFilter;
    QStringList filterList;
    /// The screen that opened the overlay, and its way of taking the choice.
    Owner parent;
    std::function<void(const QString& name)> onSelectFilter;
};

namespace routes {
inline constexpr ui::Route<HomeParams> home{"home"};
inline constexpr ui::Route<> series{"series"};
inline constexpr ui::Route<ContentParams> content{"content"};
inline constexpr ui::Route<FilterParams> Filter{"Filter"};
/// Without parameters it closes at once.
inline constexpr ui::Route<std::optional<CommentsParams>> comments{"comments"};
} // namespace routes

} // namespace kormela
