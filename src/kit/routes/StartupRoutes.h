/// The scenes that lead into the game, and the wait overlay.
#pragma once

#include "base/Lifetime.h"
#include "engine/scenes/Navigator.h"
#include "platform/LocalNotifications.h"

#include <functional>
#include <optional>

namespace kormela {

struct LaunchArguments {
    std::optional<LocalNotification> notification;
};

struct StartupParams {
    LaunchArguments loadArgs;
    /// Brings up the services but not the catalogue.
    bool skipLoadBd = false;
};

struct WaitParams {
    Owner owner;
    std::function<void()> listener;
};

namespace routes {
inline constexpr ui::Route<StartupParams> splash{"splash"};
inline constexpr ui::Route<StartupParams> dataLoading{"dataLoading"};
inline constexpr ui::Route<> newVersion{"newVersion"};
inline constexpr ui::Route<WaitParams> wait{"wait"};
} // namespace routes

} // namespace kormela
