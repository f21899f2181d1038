/*
 * Builds a button from the caller's options after overwriting their font, label colour and event
 * handler, so anything the caller set there is lost.
 */
#include "screens/settings/LessonButton.h"

#include "base/Constants.h"
#include "kit/Func.h"

namespace kormela::settings {

ui::Button& addLessonButton(ui::Group& parent, const ui::Place& place, ui::Button::Options options)
{
    options.font = FONT_BOLD;
    options.labelColor = WHITE;
    options.onEvent = [](const ui::TouchEvent& event) { func::scaleButton(event); };
    return parent.addWidget<ui::Button>(place, std::move(options));
}

} // namespace kormela::settings
