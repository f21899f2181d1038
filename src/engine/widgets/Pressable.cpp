/*
 * Follows one touch at a time by its id and reports it to the derived class through showPressed
 * and onPress. A touch that begins while the object is enabled takes the focus; later events count
 * only if their id equals touchId_, where 0 means that no touch is followed. A vertical drag
 * inside a list that can scroll goes to that list instead.
 */
#include "engine/widgets/Pressable.h"

#include "engine/Stage.h"
#include "engine/widgets/ScrollView.h"

namespace kormela::ui {

Pressable::Pressable(Stage& stage, QSizeF size) : Group(stage), size_(size)
{
    setAnchorChildren(true);
    addTouchListener([this](const TouchEvent& event) { return onTouch(event); });
}

void Pressable::setEnabled(bool isEnabled)
{
    isEnabled_ = isEnabled;
    // Disabling in mid-press forgets the touch, so its remaining events no longer reach onPress;
    // the released look has to be restored here.
    if (!isEnabled && std::exchange(touchId_, 0) != 0)
        showPressed(false);
}

bool Pressable::hitTest(QPointF point, std::vector<DisplayObject*>& hits)
{
    Group::hitTest(point, hits);
    // Children may add themselves to the hits, but whether this object is hit depends on its
    // rectangle alone.
    return localBounds().contains(point);
}

bool Pressable::onTouch(TouchEvent event)
{
    if (event.phase == TouchPhase::Began && isEnabled_ && !stage().touches().hasFocus(*this)) {
        touchId_ = event.id;
        stage().touches().setFocus(*this, event.id);
    }
    if (event.id != touchId_ || handOverDrag(event))
        return true;

    // A button that shrinks under the finger must not slip away from it.
    constexpr double SLACK = 6;
    const bool isInside = contentBounds().adjusted(-SLACK, -SLACK, SLACK, SLACK).contains(event.position());
    // Cleared before the calls below, so that a handler which disables the object does not trigger
    // a second repaint in setEnabled.
    if (event.isOver())
        touchId_ = 0;
    if (event.isEnded() && !isInside)
        event.phase = TouchPhase::Cancelled;
    showPressed(isInside && !event.isOver());
    onPress(event);
    return true;
}

bool Pressable::handOverDrag(const TouchEvent& event)
{
    if (event.phase != TouchPhase::Moved || std::abs(event.y - event.yStart) <= TAP_TOLERANCE)
        return false;
    // The nearest list that can scroll wins. touchId_ stays set here, because the `Cancelled` that
    // follows the change of focus still has to get through onTouch to end the press.
    for (Group* group = parent(); group; group = group->parent()) {
        if (auto* list = dynamic_cast<ScrollView*>(group); list && list->canScroll()) {
            list->takeFocus(event);
            return true;
        }
    }
    return false;
}

} // namespace kormela::ui
