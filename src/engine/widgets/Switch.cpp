/*
 * Keeps the state in its options and rebuilds its children whenever that state changes. A
 * completed press runs through setOn, which redraws and makes radio siblings give way, before the
 * callback hears the new state.
 */
#include "engine/widgets/Switch.h"

namespace kormela::ui {

Switch::Switch(Stage& stage, Options options) : Pressable(stage, options.size), options_(std::move(options))
{
    draw();
}

void Switch::setOn(bool isOn)
{
    if (std::exchange(options_.isOn, isOn) != isOn)
        draw();
    // Switching off ends here, so the calls to siblings below go no deeper than one level.
    if (!isOn || options_.style != Style::Radio || !parent())
        return;
    for (int i = 0; i < parent()->numChildren(); ++i) {
        auto* other = dynamic_cast<Switch*>(&parent()->child(i));
        if (other && other != this && other->options_.style == Style::Radio)
            other->setOn(false);
    }
}

void Switch::onPress(const TouchEvent& event)
{
    if (!event.isEnded())
        return;
    // A radio switch stays on when pressed again, while a check box toggles.
    setOn(options_.style == Style::Radio || !isOn());
    if (options_.onPress)
        options_.onPress(isOn());
}

void Switch::draw()
{
    // Without this, each redraw would pile new marks on the old ones.
    clear();
    const QPointF middle = localBounds().center();
    if (options_.sheet) {
        const int frame = isOn() ? options_.frameOn : options_.frameOff;
        add<Image>(options_.sheet->frame(stage(), frame), size()).setPosition(middle);
        return;
    }

    const double side = std::min(width(), height());
    const double roundness = options_.style == Style::Radio ? 0.5 : 0.15;
    // At a side of 25 the outer mark is 18 wide and the inner one 10.5. A radio switch rounds the
    // outer one by 9, half its side, which makes a circle; a check box rounds it by 2.7.
    const auto addMark = [&](double share, Color color) -> Rect& {
        return addRoundedRect(middle, QSizeF(side, side) * share, side * share * roundness, color);
    };
    addMark(0.72, WHITE).setStroke(side * 0.07, options_.color);
    if (isOn())
        addMark(0.42, options_.color);
}

} // namespace kormela::ui
