/*
 * Turns the host's finger numbers into touches with ids and hands their phases to the display
 * objects. A press or release is sent at once, after the moves that were waiting; a move waits in
 * its finger's map entry until `deliverMoves`. `send` serves the watcher first, then the focus
 * holder or, without one, the objects under the point until one consumes the event. Listeners may
 * call back into this class, so finger numbers are copied before a loop that reaches listeners.
 */
#include "engine/Touches.h"

#include "engine/Stage.h"
#include "engine/display/Group.h"
#include "platform/EventLoop.h"

#include <algorithm>

namespace kormela::ui {

void Touches::press(int finger, QPointF position)
{
    if (fingers_.contains(finger) || (!isMultitouch_ && !fingers_.empty()))
        return;
    // Moves of the fingers already down go first, so that events keep the order in which they
    // happened.
    deliverMoves();
    fingers_[finger] = {.last = {.id = ++lastId_, .xStart = position.x(), .yStart = position.y()}};
    if (focusOfAll_)
        fingers_[finger].focus = focusOfAll_;
    send(finger, TouchPhase::Began, position);
}

void Touches::move(int finger, QPointF position)
{
    const auto found = fingers_.find(finger);
    if (found == fingers_.end())
        return;
    // A later move overwrites this one: moves to x 10, 14 and 20 within one frame arrive as a
    // single one to 20.
    found->second.movedTo = position;
    stage_.requestFrame();
}

void Touches::release(int finger, QPointF position)
{
    // A flick that is over within one frame must still be seen to move, or it would pass for a tap.
    move(finger, position);
    deliverMoves();
    end(finger, TouchPhase::Ended, position);
}

void Touches::cancelAll()
{
    while (!fingers_.empty())
        end(fingers_.begin()->first, TouchPhase::Cancelled, fingers_.begin()->second.last.position());
}

void Touches::turnWheel(const WheelEvent& event)
{
    stage_.loop().dispatch([&] {
        for (DisplayObject* object : objectsAt(event.position))
            if (object->deliver(event))
                return;
    });
}

void Touches::setFocus(DisplayObject& object)
{
    // Without a finger down the focus would linger and catch the next touch.
    if (fingers_.empty())
        return;
    focusOfAll_ = object;
    for (const int finger : fingersDown())
        if (fingers_.contains(finger))
            setFocus(object, fingers_[finger].last.id);
}

void Touches::setFocus(DisplayObject& object, int touchId)
{
    const auto found = std::ranges::find(fingers_, touchId, [](const auto& entry) { return entry.second.last.id; });
    if (found == fingers_.end())
        return;
    TouchEvent cancellation = found->second.last;
    cancellation.phase = TouchPhase::Cancelled;
    DisplayObject* loser = found->second.holder();
    // The new holder is in place before the loser hears of it, so a loser that answers with
    // `releaseFocus` cannot undo the change.
    found->second.focus = object;
    if (loser && loser != &object)
        loser->deliver(cancellation);
}

// An emptied `focus` sends the rest of the touch to whatever lies under it, unlike a filled one
// whose object is gone.
void Touches::releaseFocus(const DisplayObject& object)
{
    if (focusOfAll_.get() == &object)
        focusOfAll_.reset();
    for (auto& [number, finger] : fingers_)
        if (finger.holder() == &object)
            finger.focus.reset();
}

bool Touches::hasFocus(const DisplayObject& object) const
{
    return std::ranges::any_of(fingers_, [&](const auto& entry) { return entry.second.holder() == &object; });
}

void Touches::watch(DisplayObject& object, int touchId)
{
    for (auto& [number, finger] : fingers_)
        if (finger.last.id == touchId)
            finger.watcher = object;
}

bool Touches::isDown(int touchId) const
{
    return std::ranges::any_of(fingers_, [&](const auto& entry) { return entry.second.last.id == touchId; });
}

std::vector<DisplayObject*> Touches::objectsAt(QPointF position) const
{
    std::vector<DisplayObject*> hits;
    tree_.collectHits(position, hits);
    return hits;
}

void Touches::deliverMoves()
{
    for (const int number : fingersDown()) {
        const auto finger = fingers_.find(number);
        if (finger == fingers_.end())
            continue;
        const auto position = std::exchange(finger->second.movedTo, std::nullopt);
        if (position && *position != finger->second.last.position())
            send(number, TouchPhase::Moved, *position);
    }
}

void Touches::send(int finger, TouchPhase phase, QPointF position)
{
    Finger& state = fingers_.at(finger);
    state.last.phase = phase;
    state.last.x = position.x();
    state.last.y = position.y();

    // Captures copies, since a listener may change the focus or end the touch while this event is
    // being handed round.
    stage_.loop().dispatch([this, event = state.last, focus = state.focus, watcher = state.watcher] {
        if (watcher)
            watcher->deliver(event);
        // A watcher that has taken the focus has already had the event, and nobody else may see
        // it.
        if (watcher && hasFocus(*watcher))
            return;
        if (!focus) {
            for (DisplayObject* object : objectsAt(event.position()))
                if (object != watcher.get() && object->deliver(event))
                    return;
        } else if (*focus && focus->get() != watcher.get()) {
            (*focus)->deliver(event);
        }
    });
}

void Touches::end(int finger, TouchPhase phase, QPointF position)
{
    if (!fingers_.contains(finger))
        return;
    // The entry outlasts the final event, so that `hasFocus` can still find the touch while `send`
    // does its work.
    send(finger, phase, position);
    fingers_.erase(finger);
    if (fingers_.empty())
        focusOfAll_.reset();
}

std::vector<int> Touches::fingersDown() const
{
    std::vector<int> numbers;
    numbers.reserve(fingers_.size());
    for (const auto& [number, finger] : fingers_)
        numbers.push_back(number);
    return numbers;
}

} // namespace kormela::ui
