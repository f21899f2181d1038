/*
 * Builds the whole strip in the constructor, with the text and the icon laid over a background
 * that blocks touches, and sizes derived from the bar's height.
 */
#include "kit/spare/InfoBar.h"

#include "engine/Display.h"

namespace kormela::spare {
namespace {

// In heights of the bar.
constexpr double ICON_SIDE = 0.6;
constexpr double ICON_MARGIN = 0.2;

} // namespace

InfoBar::InfoBar(ui::Stage& stage, const Options& options) : Widget(stage, {options.width, options.height})
{
    setPlace({options.left, options.top, ui::TOP_LEFT});
    addRect({0, 0, ui::TOP_LEFT}, size(), options.backgroundColor).blockTouches();

    const double fontSize = options.fontSize.value_or(height() / 3);
    ui::Text& text = addText({0, height() / 2, ui::LEFT}, options.text,
                             {.font = options.font, .size = fontSize, .color = options.fontColor});
    // Makes the left gap equal to the one above the text: a height of 60 and a text 20 high give
    // 20.
    text.setX((height() - text.height()) / 2);

    auto& icon = add<ui::Image>(options.sheet.frame(stage, options.frame), QSizeF(height(), height()) * ICON_SIDE);
    icon.setPlace({width() - ICON_MARGIN * height(), height() / 2, ui::RIGHT});
    if (options.onEvent)
        icon.addTouchListener(options.onEvent);
}

} // namespace kormela::spare
