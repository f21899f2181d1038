/// The settings and the explanations of the game.
#pragma once

#include "engine/scenes/Navigator.h"

#include <functional>

namespace kormela {

struct DeleteScanwordsParams {
    /// Called once, shortly after the dialog is built.
    std::function<void()> listener;
};

namespace routes {
inline constexpr ui::Route<> settings{"settings"};
inline constexpr ui::Route<> howtoplay{"howtoplay"};
inline constexpr ui::Route<DeleteScanwordsParams> deleteScanwords{"deleteScanwords"};
} // namespace routes

} // namespace kormela
