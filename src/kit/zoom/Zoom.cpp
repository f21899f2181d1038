/*
 * Turns touches and wheel notches on a group into changes of its scale and anchor. A record of the
 * fingers that are down decides whether a move pans or pinches, and the touch is then passed on to
 * the listener, subject to some filtering. Pans are held to the margins by calcAnchor(); pinches
 * and the wheel share zoomFrom(), which draws the anchor to the middle on the way out. Taking the
 * focus marks a gesture as under way and rules out a tap.
 */
#include "kit/zoom/Zoom.h"

#include "engine/Stage.h"
#include "engine/display/Group.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kormela {
namespace {

constexpr double DEFAULT_MAX_SCALE = 4;
constexpr double DEFAULT_MIN_ZOOM = 1.5;
constexpr double SCALE_PER_WHEEL_NOTCH = 1.2;

/// One axis of the anchor. `leading` is the margin for a move that lowers it.
double moved(double anchor, double delta, double screenSide, double groupSide, double leading, double trailing)
{
    // With the group's position in the middle of the screen, a side of 300 and a group of 600 keep
    // the anchor within 0.25 and 0.75. A margin of 30 loosens the lower bound to 120 / 600 = 0.2.
    const auto bound = [&](double margin) { return (screenSide / 2 - margin) / groupSide; };
    return delta < 0 ? std::max(anchor + delta, bound(leading)) : std::min(anchor + delta, 1 - bound(trailing));
}

} // namespace

void Zoom::activateZoom(ui::Group& group, Listener listener, const ZoomOptions& options)
{
    // Lets go of an earlier group first. It also clears zoom mode, so the options have to be
    // applied after it.
    removeZoom();
    group_ = group;
    listenerOut_ = std::move(listener);
    isZoomMode_ = options.isZoomMode;
    disableSingleTouchZoomMode_ = options.disableSingleTouchZoomMode;
    // Set before the other two, whose defaults build on it: 0.5 gives a maximum of 2 and a
    // minZoom_ of 0.75.
    minScale_ = options.minScale.value_or(group.xScale());
    maxScale_ = options.maxScale.value_or(DEFAULT_MAX_SCALE * minScale_);
    minZoom_ = options.minZoom.value_or(DEFAULT_MIN_ZOOM * minScale_);
    margins_ = options.margins;
    setEnableZoom(true);

    group.setAnchorChildren(true);
    touchListener_ = group.addTouchListener([zoom = Ref(*this, lifetime_)](const ui::TouchEvent& event) {
        if (zoom)
            zoom->sendEventTouch(event);
        return true;
    });
    group.setWheelListener(guarded(lifetime_, [this](const ui::WheelEvent& event) { sendEventWheel(event); }));
}

void Zoom::removeZoom()
{
    if (!group_)
        return;
    // The group is let go last, since these steps reach the stage through it.
    reset();
    setEnableZoom(false);
    isZoomMode_ = false;
    touchListener_.cancel();
    group_->setWheelListener({});
    group_.reset();
}

void Zoom::setEnableZoom(bool isOn)
{
    isEnableZoom_ = isOn;
    group_->stage().touches().setMultitouch(isOn);
}

void Zoom::sendEventTouch(const ui::TouchEvent& event)
{
    // Must come first: a finger that is no longer down would make the next one look like the
    // second of a pinch.
    forgetLiftedFingers();
    if (!isEnableZoom_)
        followWhileDisabled(event);
    else if (event.isOver())
        return end(event);
    else if (fingers_.contains(event.id))
        move(event);
    else
        begin(event);
    passOut(event);
}

void Zoom::sendEventWheel(const ui::WheelEvent& event)
{
    if (!isEnableZoom_ || pinch_)
        return;
    group_->cancelTransitions();
    takeFocus();

    const Pinch start{.scale = group_->xScale(), .anchor = group_->anchor()};
    // Two notches in take 1 to 1.44. Unlike a pinch, the wheel does not go through settled(), so
    // it can rest between minScale_ and minZoom_.
    const double scale = std::clamp(start.scale * std::pow(SCALE_PER_WHEEL_NOTCH, event.steps), minScale_, maxScale_);
    // Read before zoomFrom() changes the box that the pointer's share is taken of.
    const QRectF box = group_->contentBounds();
    const QPointF pointer(std::clamp((event.position.x() - box.x()) / box.width(), 0.0, 1.0),
                          std::clamp((event.position.y() - box.y()) / box.height(), 0.0, 1.0));
    zoomFrom(start, scale);
    // Keeps the point under the pointer still: with anchor 0.5, pointer 0.8 and a scale from 1 to
    // 1.2, the anchor becomes 0.8 - 0.3 / 1.2 = 0.55. The margins are not applied here.
    if (scale > start.scale)
        group_->setAnchor(pointer + (start.anchor - pointer) * start.scale / scale);
}

bool Zoom::isTap(const ui::TouchEvent& event) const
{
    // Ask before sendEventTouch() gets the same event, because end() erases the finger's entry.
    const auto finger = fingers_.find(event.id);
    return event.isEnded() && !hasMoved(event) && finger != fingers_.end() && finger->second.mayBeTap;
}

QPointF Zoom::calcAnchor(QPointF delta) const
{
    const QSizeF screen = group_->stage().screen().actualSize();
    const QSizeF size = group_->bounds().size();
    // The position stays, so a falling anchor moves the group right or down; hence those margins
    // come first.
    return {moved(group_->anchorX(), delta.x(), screen.width(), size.width(), margins_.right, margins_.left),
            moved(group_->anchorY(), delta.y(), screen.height(), size.height(), margins_.bottom, margins_.top)};
}

void Zoom::setAnchor(QPointF anchor)
{
    if (isZoomMode_)
        group_->setAnchor(calcAnchor(anchor - group_->anchor()));
}

void Zoom::setScale(double value)
{
    pinchTo(std::hypot(value, value));
}

/// Also takes up a finger that came down elsewhere and has slid onto the group.
void Zoom::begin(const ui::TouchEvent& event)
{
    // A group that glided on would put something else under the finger than what it came down on.
    group_->cancelTransitions();
    fingers_[event.id] = {event.position(), event.phase == ui::TouchPhase::Began};
    if (fingers_.size() == 1) {
        panReference_ = event.position();
        return;
    }
    // pinchTo() divides by the distance, so fingers on one spot start no pinch. A third finger
    // leaves the running one as it is.
    if (const double distance = fingerDistance(); !pinch_ && distance > 0)
        pinch_ = {distance, group_->xScale(), group_->anchor()};
    isZoomMode_ = true;
    takeFocus();
}

/// The stage hands on moves once per frame, so none needs skipping.
void Zoom::move(const ui::TouchEvent& event)
{
    Finger& finger = fingers_.at(event.id);
    finger.position = event.position();
    // Once lost, this stays lost, even if the finger returns to its start.
    finger.mayBeTap &= !hasMoved(event);
    if (!isZoomMode_)
        return;
    if (fingers_.size() > 1)
        return pinchTo(fingerDistance());

    // The finger that is left over from a pinch still has the focus, and does not pan.
    if (!isPanning_ && !disableSingleTouchZoomMode_ && !hasFocus() && hasMoved(event)) {
        isPanning_ = true;
        takeFocus();
    }
    if (isPanning_)
        panTo(event.position());
}

void Zoom::end(const ui::TouchEvent& event)
{
    if (fingers_.erase(event.id) == 0)
        return passOut(event);
    pinch_.reset();
    isPanning_ = false;
    if (!fingers_.empty())
        return passOut(event);

    // The exact comparison relies on settled() and the wheel's clamp handing back minScale_
    // itself.
    const bool isZoomedOut = group_->xScale() == minScale_;
    reset();
    // Passed out before zoom mode ends, so the listener is told the mode that the touch was made
    // in.
    if (isZoomedOut || isZoomMode_)
        passOut(event);
    if (isZoomedOut)
        isZoomMode_ = false;
}

void Zoom::followWhileDisabled(const ui::TouchEvent& event)
{
    if (hasMoved(event))
        takeFocus();
    if (!event.isOver())
        return;
    fingers_.erase(event.id);
    if (fingers_.size() <= 1) {
        isZoomMode_ = false;
        reset();
    }
}

void Zoom::passOut(ui::TouchEvent event) const
{
    if (event.phase == ui::TouchPhase::Moved && (event.x == event.xStart || (!hasMoved(event) && !hasFocus())))
        return;
    event.target = group_.get();
    if (listenerOut_)
        listenerOut_(event, isZoomMode_);
}

/// The end of a touch may go to something that lies in front. Time tells nothing here: a finger may rest.
void Zoom::forgetLiftedFingers()
{
    const ui::Touches& touches = group_->stage().touches();
    // The pinch was measured with the lost finger, so it cannot go on with the others.
    if (std::erase_if(fingers_, [&](const auto& entry) { return !touches.isDown(entry.first); }) > 0) {
        pinch_.reset();
        isPanning_ = false;
    }
}

void Zoom::takeFocus()
{
    for (auto& [id, finger] : fingers_)
        finger.mayBeTap = false;
    group_->stage().touches().setFocus(*group_);
}

void Zoom::reset()
{
    fingers_.clear();
    pinch_.reset();
    isPanning_ = false;
    group_->stage().touches().releaseFocus(*group_);
}

void Zoom::panTo(QPointF position)
{
    // Old minus new: a finger going from 100 to 130 on a group 600 wide lowers the anchor by 0.05,
    // and the group follows it.
    const QPointF shift = std::exchange(panReference_, position) - position;
    const QSizeF size = group_->bounds().size();
    group_->setAnchor(calcAnchor({shift.x() / size.width(), shift.y() / size.height()}));
}

void Zoom::pinchTo(double distance)
{
    // Reckoned from the pinch's start, not from the last step, so errors do not add up: from scale
    // 1, fingers going from 100 to 150 apart ask for 1.5.
    if (pinch_)
        zoomFrom(*pinch_, settled(pinch_->scale * distance / pinch_->distance));
}

double Zoom::settled(double scale) const
{
    // With 1, 1.5 and 4 as minScale_, minZoom_ and maxScale_, up to 1.25 gives 1 and from there to
    // 1.5 gives 1.5. From 4 on the group keeps the scale it has.
    if (scale <= std::max(minScale_, (minScale_ + minZoom_) / 2))
        return minScale_;
    if (scale < minZoom_)
        return minZoom_;
    return scale < maxScale_ ? scale : group_->xScale();
}

void Zoom::zoomFrom(const Pinch& start, double scale)
{
    group_->setScale(scale);
    if (scale < start.scale) {
        // From 2 towards a minimum of 1, scale 1.5 is halfway, so an anchor of 0.3 goes to 0.4; at
        // the minimum it reaches the middle.
        const double progress = (start.scale - scale) / (start.scale - minScale_);
        group_->setAnchor(start.anchor + (ui::CENTER - start.anchor) * progress);
    }
}

/// With three fingers down it is the two oldest that count, whichever of them moves.
double Zoom::fingerDistance() const
{
    // Needs two entries, which both callers make sure of. The map is sorted by touch id, so the
    // two lowest ids count.
    const auto first = fingers_.begin();
    return QLineF(first->second.position, std::next(first)->second.position).length();
}

bool Zoom::hasFocus() const
{
    return group_->stage().touches().hasFocus(*group_);
}

} // namespace kormela
