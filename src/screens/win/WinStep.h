/// The windows of the win chain, and what each of them is handed.
#pragma once

#include "engine/scenes/Navigator.h"
#include "kit/routes/WinRoutes.h"

#include <functional>
#include <memory>
#include <optional>

namespace kormela::win {

/// The poll entries chosen so far.
struct QuestionData {
    std::optional<QString> worst;
    std::optional<QString> best;
};

struct WinStepParams {
    WinParams puzzle;
    /// Advances the chain. A step without it leaves the puzzle screen instead.
    std::function<void()> listener;
    /// Shared by the steps of one chain; never null.
    std::shared_ptr<QuestionData> questionData = std::make_shared<QuestionData>();
};

} // namespace kormela::win

namespace kormela::routes {
inline constexpr ui::Route<win::WinStepParams> HintsGranted{"HintsGranted"};
inline constexpr ui::Route<win::WinStepParams> WinMarkAndComment{"WinMarkAndComment"};
inline constexpr ui::Route<win::WinStepParams> WinQuestion{"WinQuestion"};
inline constexpr ui::Route<win::WinStepParams> ProposeQuestion{"ProposeQuestion"};
} // namespace kormela::routes
