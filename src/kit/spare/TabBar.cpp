/*
 * Lays out tabs of equal width and slides a strip to the one released. Touches and calls of select
 * end in the same method, so both tell the button's listener first and then move the strip.
 */
#include "kit/spare/TabBar.h"

#include "engine/Display.h"

#include <algorithm>

namespace kormela::spare {
namespace {

/// In heights of the bar.
constexpr double STRIP_HEIGHT = 0.15;
constexpr Milliseconds SLIDE_TIME = 100ms;

} // namespace

TabBar::TabBar(ui::Stage& stage, const Options& options) : Widget(stage)
{
    setPosition({options.left, options.top});
    addRect({0, 0, ui::TOP_LEFT}, {options.width, options.height}, options.backgroundColor);
    // Avoids a division by zero. The strip stays null, which is harmless because without tabs
    // nothing can be released.
    if (options.buttons.empty())
        return;

    const double tabWidth = options.width / static_cast<double>(options.buttons.size());
    for (const Button& button : options.buttons)
        addTab(button, {tabWidth, options.height});
    // Added last, so it lies over the tabs. It starts at the first one without calling that
    // button's listener.
    strip_ = &addRect({0, options.height, ui::BOTTOM_LEFT}, {tabWidth, STRIP_HEIGHT * options.height});
}

void TabBar::select(const QString& id)
{
    const auto tab = std::ranges::find_if(tabs_, [&](const Tab& each) { return each.button.id == id; });
    if (tab != tabs_.end())
        onReleased(*tab, {.phase = ui::TouchPhase::Ended, .target = tab->area});
}

void TabBar::addTab(const Button& button, QSizeF size)
{
    const std::size_t index = tabs_.size();
    ui::Rect& area = addRect({static_cast<double>(index) * size.width(), 0, ui::TOP_LEFT}, size, button.tabColor);
    // Captures the index, because a reference into the vector would dangle once it grows.
    area.addTouchListener([this, index](const ui::TouchEvent& event) {
        if (event.isEnded())
            onReleased(tabs_[index], event);
        return true;
    });
    addText(area.bounds().center(), button.label,
            {.font = button.font, .size = button.fontSize.value_or(size.height() / 3), .color = button.fontColor});
    tabs_.push_back({button, &area});
}

void TabBar::onReleased(const Tab& tab, const ui::TouchEvent& event)
{
    if (tab.button.onEvent)
        tab.button.onEvent(event);
    // Ends a slide still under way, so that two do not pull the strip to different tabs.
    strip_->cancelTransitions();
    strip_->transitionTo({.time = SLIDE_TIME, .x = tab.area->x()});
}

} // namespace kormela::spare
