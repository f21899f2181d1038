/// The settings and the explanations of the game.
#pragma once

#include "base/Constants.h"
#include "engine/scenes/Navigator.h"

#include <functional>

namespace kormela {

struct SettingsParams {
    /// Where the screen was opened from. The screen does not read it.
    QString source;
};

struct DeleteScanwordsParams {
    /// Called once, shortly after the dialog is built.
    std::function<void()> listener;
};

struct HowToPlayInfoParams {
    /// From 1 to 4.
    int message_step = 1;
    bool hasButtons = false;
    /// The window's centre and size; its height is then fitted to the message.
    double x = CONTENT_WIDTH / 2;
    double y = CONTENT_HEIGHT / 2;
    double width = CONTENT_WIDTH * 0.9;
    double height = CONTENT_HEIGHT * 0.8;
};

namespace routes {
inline constexpr ui::Route<SettingsParams> settings{"settings"};
inline constexpr ui::Route<> howtoplay{"howtoplay"};
inline constexpr ui::Route<HowToPlayInfoParams> howtoplayInfo{"howtoplay-info"};
inline constexpr ui::Route<DeleteScanwordsParams> deleteScanwords{"deleteScanwords"};
} // namespace routes

} // namespace kormela
