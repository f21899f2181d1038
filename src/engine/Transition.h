/// Describes an animation of a display object's properties.
#pragma once

#include "base/Time.h"

#include <functional>
#include <optional>

namespace kormela::ui {

enum class Easing {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    OutQuint,
    InBack,
    OutBack,
    InOutBack,
    /// To the target and back within one iteration.
    ContinuousLoop,
};

inline constexpr int FOREVER = 0;

/// Properties that are left out do not move. The starting values are read when the delay is over.
struct Transition {
    Milliseconds time = 500ms;
    Milliseconds delay{};
    Easing easing = Easing::Linear;
    int iterations = 1;

    std::optional<double> x, y, xScale, yScale, rotation, alpha, anchorX, anchorY, width, height;

    /// Never called from inside the call that starts the transition, even when that takes no time.
    std::function<void()> onComplete;
};

} // namespace kormela::ui
