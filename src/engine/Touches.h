/// Carries fingers from the host to the display objects, and keeps the touch focus.
#pragma once

#include "base/Lifetime.h"
#include "engine/Touch.h"

#include <map>
#include <optional>
#include <vector>

namespace kormela::ui {

class Group;
class Stage;

class Touches {
public:
    Touches(Stage& stage, Group& tree) : stage_(stage), tree_(tree) {}

    // From the host, which tells fingers apart by any number it likes. Moves wait for the next frame.
    void press(int finger, QPointF position);
    void move(int finger, QPointF position);
    void release(int finger, QPointF position);
    void cancelAll();
    void turnWheel(const WheelEvent& event);

    /// Sends the touches that are down, and those that join them, to this object alone, until all are lifted.
    /// An object that loses a touch to another gets the phase `Cancelled`.
    void setFocus(DisplayObject& object);
    /// The same for one touch.
    void setFocus(DisplayObject& object, int touchId);
    /// Does nothing unless the object has the focus.
    void releaseFocus(const DisplayObject& object);
    bool hasFocus(const DisplayObject& object) const;
    /// The object sees the rest of the touch first, wherever it goes and whoever holds it, and consumes none of it.
    /// So it can wait for a gesture before it takes the focus.
    void watch(DisplayObject& object, int touchId);

    /// False once the touch is over, also when its end went to another object.
    bool isDown(int touchId) const;

    /// Off by default: fingers after the first are ignored.
    void setMultitouch(bool isOn) { isMultitouch_ = isOn; }

    /// What lies under a point, in the order in which a touch would visit it.
    std::vector<DisplayObject*> objectsAt(QPointF position) const;

    /// Called by the stage, once per frame.
    void deliverMoves();

private:
    struct Finger {
        TouchEvent last;
        std::optional<QPointF> movedTo;
        /// When the holder is removed the rest of the touch goes nowhere, rather than to what lay behind it.
        std::optional<Ref<DisplayObject>> focus;
        Ref<DisplayObject> watcher;

        DisplayObject* holder() const { return focus ? focus->get() : nullptr; }
    };

    void send(int finger, TouchPhase phase, QPointF position);
    void end(int finger, TouchPhase phase, QPointF position);
    std::vector<int> fingersDown() const;

    Stage& stage_;
    Group& tree_;
    std::map<int, Finger> fingers_;
    Ref<DisplayObject> focusOfAll_;
    bool isMultitouch_ = false;
    int lastId_ = 0;
};

} // namespace kormela::ui
