/// The way to a heavy scene: through the overlay that says "Загрузка".
#pragma once

#include "kit/routes/StartupRoutes.h"

namespace kormela::func {

/// Shows the wait overlay, which calls the listener 300 ms later and then hides itself.
inline void showOverlay(ui::Navigator& navigator, Owner owner, std::function<void()> listener)
{
    navigator.showOverlay(routes::wait, {std::move(owner), std::move(listener)}, ui::fade());
}

} // namespace kormela::func
