/*
 * One key of the keyboard: a background with a letter or an icon on it, which flashes when
 * pressed. It tells its listener of the start and the end of a touch and leaves to it what the key
 * means.
 */
#include "screens/puzzle/keyboard/Key.h"

#include "engine/Display.h"

#include <algorithm>
#include <utility>

namespace kormela::puzzle {
namespace {

ui::Rect& addBackground(ui::Group& key, const Key::Look& look)
{
    constexpr double CORNER_RADIUS = 3;
    constexpr QSizeF PICTURE_MARGIN{2, 10};
    const ui::Place corner{0, 0, ui::TOP_LEFT};
    // The picture is drawn smaller than the key: a key of 30 by 50 gets one of 28 by 40.
    ui::Rect& background = look.isPicture ? key.addImage(corner, u"Images/button.png"_qs, look.size - PICTURE_MARGIN)
                                          : key.addRoundedRect(corner, look.size, CORNER_RADIUS);
    background.setFillColor(look.background);
    return background;
}

QString iconOf(KeyKind kind)
{
    if (kind == KeyKind::Delete)
        return u"Images/arrow-left.png"_qs;
    // Any kind but Delete and Hide gets the lamp; letters do not come here.
    return kind == KeyKind::Hide ? u"Images/arrow-down.png"_qs : u"Images/lamp.png"_qs;
}

} // namespace

Key::Key(ui::Stage& stage, KeyKind kind, QString character, const Look& look, Listener listener)
    : Group(stage), kind_(kind), character_(std::move(character)), restingAlpha_(look.alpha),
      listener_(std::move(listener)), background_(addBackground(*this, look))
{
    if (kind == KeyKind::Letter)
        addLabel(look);
    else
        addImage(background_.bounds().center(), iconOf(kind), QSizeF(background_.width(), look.size.width()));
    setAlpha(restingAlpha_);
    // The flash makes the key invisible for a moment, in which it may be pressed again.
    setHitTestable(true);
    addTouchListener([this](const ui::TouchEvent& event) { return onTouch(event); });
}

void Key::addLabel(const Look& look)
{
    ui::Text& label = addText(background_.bounds().center() + QPointF(look.labelOffsetX, 0), character_,
                              {.size = look.labelSize, .color = look.foreground});
    const double room = std::min(background_.width(), background_.height());
    // Shrinks the text a unit at a time until it fits the shorter side. The lower limit ends the
    // loop for text that fits at no size.
    while (label.width() > room && label.fontSize() > 1)
        label.setFontSize(label.fontSize() - 1);
}

bool Key::onTouch(const ui::TouchEvent& event)
{
    if (event.phase == ui::TouchPhase::Began) {
        // The newest touch takes the key over, so the end of an earlier finger is no longer
        // reported.
        touchId_ = event.id;
        stage().touches().setFocus(*this, event.id);
        flash();
        listener_(*this, event.phase);
    } else if (event.isEnded() && event.id == touchId_) {
        listener_(*this, event.phase);
    }
    return true;
}

void Key::flash()
{
    cancelTransitions();
    // Jumps to the far end of the range so that the flash shows on any key: one resting at 0.3
    // goes to 1, one resting at 1 goes to 0, and both fade back.
    setAlpha(restingAlpha_ <= 0.5 ? 1 : 0);
    transitionTo({.time = 250ms, .alpha = restingAlpha_});
}

} // namespace kormela::puzzle
