/*
 * Moves a content group vertically behind a fixed window. Touches, the wheel and scrollTo all end
 * in moveContent, which sets the content's position, shows the scroll bar and emits the signal. A
 * touch passes through takeFocus, drag and glide, which share the last position, its time and a
 * smoothed velocity. motion_ holds the running animation, which a new touch, a wheel step or
 * scrollTo cancels before it moves anything.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/Stage.h"
#include "engine/display/Shapes.h"
#include "platform/Clock.h"

#include <algorithm>

namespace kormela::ui {
namespace {

constexpr double BAR_WIDTH = 3;
constexpr double BAR_MARGIN = 2;
constexpr double SHORTEST_BAR = 24;
constexpr double WHEEL_STEP = 60;
constexpr Milliseconds WHEEL_TIME = 140ms;
constexpr Milliseconds GLIDE_TIME = 900ms;
/// A finger that has rested for this long throws nothing.
constexpr Milliseconds REST_TIME = 80ms;
// In units per millisecond, like velocity_. It limits a throw to 4 * 900 / 3 = 1200 units.
constexpr double FASTEST = 4;

} // namespace

ScrollView::ScrollView(Stage& stage, Options options)
    : Container(stage, options.size), options_(std::move(options)), content_(addGroup()),
      scrollBar_(addRoundedRect({width() - BAR_MARGIN, 0, TOP_RIGHT}, {}, BAR_WIDTH / 2, Color::grey(0, 0.4)))
{
    // The content and the bar were added in the initializer list, so the background has to be sent
    // behind them.
    addRect({0, 0, TOP_LEFT}, size(), options_.backgroundColor).toBack();
    scrollBar_.setAlpha(0);
    // While locked the listener returns false, so the touch is not consumed here.
    addTouchListener([this](const TouchEvent& event) { return !options_.isLocked && onTouch(event); });
    setIsLocked(options_.isLocked);
}

void ScrollView::setIsLocked(bool isLocked)
{
    options_.isLocked = isLocked;
    if (isLocked)
        return setWheelListener({});
    setWheelListener([this](const WheelEvent& event) {
        // Steps add up from where the running motion is heading, not from where the content
        // happens to be. Two quick steps of -1 from the top lead to -60 and then -120, even if the
        // content has only reached -20 in between.
        const double from = motion_.isActive() ? motionTarget_ : contentPosition();
        glideTo(bounded(from + event.steps * WHEEL_STEP), WHEEL_TIME, Easing::OutQuad);
    });
}

double ScrollView::scrollHeight() const
{
    return std::max(height(), scrollHeight_ ? *scrollHeight_ : content_.localBounds().bottom());
}

void ScrollView::setScrollHeight(std::optional<double> height)
{
    scrollHeight_ = height;
    // Content that became shorter may leave the position past its end: at -600 in a window of 400,
    // a new height of 700 pulls it back to -300. A position still in range is left alone, and so
    // is a running motion.
    if (bounded(contentPosition()) != contentPosition())
        scrollTo(bounded(contentPosition()));
}

void ScrollView::scrollTo(double position, Milliseconds time)
{
    if (time > 0ms)
        return glideTo(position, time, Easing::InOutQuad);
    motion_.cancel();
    moveContent(position);
}

bool ScrollView::onTouch(const TouchEvent& event)
{
    if (event.phase == TouchPhase::Began && !stage().touches().hasFocus(*this))
        takeFocus(event);
    // Other fingers are consumed but move nothing.
    if (event.id != touchId_)
        return true;

    if (event.phase == TouchPhase::Moved)
        drag(event);
    else if (event.isEnded())
        glide();
    if (event.isOver())
        touchId_ = 0;
    if (options_.listener)
        options_.listener(event);
    return true;
}

void ScrollView::takeFocus(const TouchEvent& event)
{
    motion_.cancel();
    touchId_ = event.id;
    lastY_ = event.y;
    lastMoveTime_ = stage().clock().uptime();
    velocity_ = 0;
    stage().touches().setFocus(*this, event.id);
}

void ScrollView::drag(const TouchEvent& event)
{
    const Milliseconds now = stage().clock().uptime();
    // Events can arrive almost together; the floor of 8 ms avoids a division by zero and absurd
    // speeds.
    const Milliseconds elapsed = std::max(now - std::exchange(lastMoveTime_, now), 8ms);
    // lastY_ follows the finger even when the content is stuck at an end, so turning back moves
    // the content at once.
    const double distance = event.y - std::exchange(lastY_, event.y);
    // The latest stretch counts most, but one uneven frame does not decide the throw.
    velocity_ = std::lerp(velocity_, std::clamp(distance / elapsed.count(), -FASTEST, FASTEST), 0.7);
    moveContent(bounded(contentPosition() + distance));
}

void ScrollView::glide()
{
    // lastMoveTime_ dates from the last move, so a finger that stopped before lifting leaves the
    // content where it is.
    if (stage().clock().uptime() - lastMoveTime_ > REST_TIME || velocity_ == 0)
        return;
    // A cubic ease-out starts at three times its mean speed, so it leaves the finger without a jolt.
    const double from = contentPosition();
    // At 2 units per millisecond the throw is 2 * 900 / 3 = 600 units long.
    const double distance = velocity_ * GLIDE_TIME.count() / 3;
    // Only the target is bounded here. The animation keeps the full distance, so the content meets
    // an end at its natural speed instead of slowing down for it.
    motionTarget_ = bounded(from + distance);
    motion_ = stage().transitions().animate(*this, {.time = GLIDE_TIME, .easing = Easing::OutCubic},
                                            [this, from, distance](double progress) {
                                                const double position = from + distance * progress;
                                                moveContent(bounded(position));
                                                // A difference means that moveContent was held at an
                                                // end; the rest of the throw would have no effect.
                                                if (contentPosition() != position)
                                                    motion_.cancel();
                                            });
}

void ScrollView::glideTo(double position, Milliseconds time, Easing easing)
{
    motion_.cancel();
    motionTarget_ = position;
    motion_ = stage().transitions().animate(*this, {.time = time, .easing = easing},
                                            [this, from = contentPosition(), position](double progress) {
                                                moveContent(std::lerp(from, position, progress));
                                            });
}

double ScrollView::bounded(double position) const
{
    // With a window of 400 and content of 1000 the range is -600 to 0. scrollHeight is never below
    // height, so the lower limit cannot exceed the upper one, as std::clamp requires.
    return std::clamp(position, height() - scrollHeight(), 0.0);
}

void ScrollView::moveContent(double position)
{
    // Listeners and the scroll bar react only to real changes of position.
    if (position == contentPosition())
        return;
    content_.setY(position);
    if (options_.hasScrollBar && scrollHeight() > height())
        showScrollBar();
    scrolled.emit();
}

void ScrollView::showScrollBar()
{
    // For a window of 400 and content of 1000 the track is 396 and the bar 396 * 0.4 = 158.4 long.
    // At position -300 the share is 0.5, which puts the bar at 2 + 0.5 * 237.6 = 120.8.
    const double track = height() - 2 * BAR_MARGIN;
    const double length = std::max(SHORTEST_BAR, track * height() / scrollHeight());
    // The caller has checked that the content is taller than the window, so the divisor is not
    // zero. Bounding keeps the bar on its track when scrollTo has gone past an end.
    const double share = bounded(contentPosition()) / (height() - scrollHeight());
    scrollBar_.setSize({BAR_WIDTH, length});
    scrollBar_.setY(BAR_MARGIN + share * (track - length));
    // Each move restarts the delay, so the bar fades only once the content has rested for half a
    // second.
    scrollBar_.cancelTransitions();
    scrollBar_.setAlpha(1);
    scrollBar_.transitionTo({.time = 200ms, .delay = 500ms, .alpha = 0});
}

} // namespace kormela::ui
