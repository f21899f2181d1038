/// The colours and the rounded button that both how-to-play overlays use.
#pragma once

#include "engine/widgets/Button.h"

namespace kormela::settings {

inline constexpr Color LESSON_GREEN = Color::bytes(121, 184, 51);

/// Gives the options the bold white label, and a shrink while the button is held.
ui::Button& addLessonButton(ui::Group& parent, const ui::Place& place, ui::Button::Options options);

} // namespace kormela::settings
