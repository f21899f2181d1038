/*
 * Shows the video row in one of two states, open or cooling down, and runs the clock between them.
 * The picture, the caption and the countdown's visibility change together in the two methods that
 * switch state. A countdown first puts the row into the waiting state, then ticks once a second
 * until it opens the row itself. The touch area stays live in both states, so the listener has to
 * judge whether a tap counts.
 */
#include "screens/shop/RevardVideoView.h"

#include "base/Text.h"
#include "engine/Display.h"
#include "engine/widgets/Button.h"
#include "platform/Clock.h"
#include "screens/shop/Timer.h"

namespace kormela::shop {
namespace {

constexpr double PADDING = 4;
const QString ON = u"on"_qs;
const QString OFF = u"off"_qs;

ui::Sprite& addPicture(ui::Group& row, double width)
{
    // The sheet holds two frames of 874 by 164, one above the other: the first for the open row,
    // the second for the waiting one.
    const ui::ImageSheet sheet(u"Images/rewarded-video.png"_qs, {874, 328}, {874, 164}, 2);
    auto& picture = row.add<ui::Sprite>(sheet, std::vector<ui::Sprite::Sequence>{{ON, 1}, {OFF, 2}});
    picture.fitWidth(width);
    picture.setPlace({0, PADDING, ui::TOP});
    return picture;
}

} // namespace

RevardVideoView::RevardVideoView(ui::Stage& stage, const Options& options)
    : Group(stage), buttonVideo_(addPicture(*this, options.width)),
      textVideo_(addText({}, {}, {.font = FONT_REGULAR, .size = 16})),
      timerDesc_(addText({0, 0, ui::LEFT}, {}, textVideo_.style()))
{
    const QRectF picture = buttonVideo_.bounds();
    // The caption starts a little right of the picture's middle: in a picture 180 wide, 100 from
    // its left edge.
    textVideo_.setPosition({picture.left() + picture.width() / 1.8, picture.center().y()});
    // Its height depends on the picture, so it is made after it and then sent behind it.
    addWidget<ui::Button>({0, 0, ui::TOP}, {.id = u"rewardedVideo"_qs,
                                            .size = {options.touchWidth, rowHeight()},
                                            .overFillColor = options.isInList ? WHITE.withAlpha(0.5) : TRANSPARENT,
                                            .onRelease = options.listener})
        .toBack();
    if (options.isInList)
        addImage({0, rowHeight()}, u"Images/border_horz.png"_qs, QSizeF(options.touchWidth, 2));
    activate();
}

double RevardVideoView::rowHeight() const
{
    // Padding counts above and below: a picture 82 high makes a row of 90.
    return buttonVideo_.height() + 2 * PADDING;
}

void RevardVideoView::showColldown(Seconds seconds)
{
    // Without this an earlier countdown would go on writing into the same text.
    cooldown_.cancel();
    deactivate();
    showRemaining(seconds);
    // The tick shows the value before lowering it. From 2 the text reads 2 at once, then 2, 1 and
    // 0 on the ticks, and the third tick opens the row.
    cooldown_ = stage().clock().every(*this, 1s, [this, remaining = seconds]() mutable {
        showRemaining(remaining);
        if (remaining-- < 1s)
            activate();
    });
}

void RevardVideoView::activate()
{
    // Also ends the ticking when called from the tick itself.
    cooldown_.cancel();
    textVideo_.setText(u"Получить подсказку за видео"_qs);
    buttonVideo_.setSequence(ON);
    timerDesc_.setVisible(false);
}

void RevardVideoView::deactivate()
{
    constexpr double GAP = 4;
    buttonVideo_.setSequence(OFF);
    // The new caption must be set before its right edge is read for the countdown's place. The
    // font size is copied because the caption may have been resized from outside.
    textVideo_.setText(u"Следующее видео через:"_qs);
    timerDesc_.setFontSize(textVideo_.fontSize());
    timerDesc_.setPosition({textVideo_.bounds().right() + GAP, textVideo_.y()});
    timerDesc_.setVisible(true);
}

void RevardVideoView::blink(const Blink& options)
{
    buttonVideo_.transitionTo(
        {.time = options.time, .iterations = options.iterations, .alpha = 0, .onComplete = [this] {
             buttonVideo_.setAlpha(1);
         }});
}

void RevardVideoView::showRemaining(Seconds seconds)
{
    // Two digits each for minutes and seconds: 125 seconds read 02:05.
    timerDesc_.setText(twoDigits(seconds % 1h / 1min) + u':' + twoDigits(seconds % 1min / 1s));
}

} // namespace kormela::shop
