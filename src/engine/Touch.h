/// What a finger or the mouse wheel tells an object. Coordinates are content units.
#pragma once

#include <QPointF>

#include <cmath>
#include <functional>

namespace kormela::ui {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    /// The same for all phases of one touch, and never used again.
    int id = 0;
    double x = 0;
    double y = 0;
    double xStart = 0;
    double yStart = 0;
    /// The object whose listener is being called.
    DisplayObject* target = nullptr;

    QPointF position() const { return {x, y}; }
    /// The finger was lifted.
    bool isEnded() const { return phase == TouchPhase::Ended; }
    /// Nothing more of this touch will come.
    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
    bool hasMovedBeyond(double distance) const
    {
        return std::abs(x - xStart) > distance || std::abs(y - yStart) > distance;
    }
};

/// A touch that stays this close to its start is still a tap.
inline constexpr double TAP_TOLERANCE = 10;

/// Answers whether it consumed the touch.
using TouchListener = std::function<bool(const TouchEvent&)>;

struct WheelEvent {
    QPointF position;
    /// Notches, positive away from the player.
    double steps = 0;
};

} // namespace kormela::ui
