/// Zooms a group with two fingers or the wheel and pans it with one, by its scale and anchor; its position stays.
#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"
#include "engine/Touch.h"

#include <functional>
#include <map>
#include <optional>

namespace kormela {

namespace ui {
class Group;
}

/// How far from an edge of the screen the group may be pulled by a move towards the side that is named: `bottom` is
/// the most room that may open above it.
struct PanMargins {
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;
};

struct ZoomOptions {
    bool isZoomMode = false;
    bool disableSingleTouchZoomMode = false;
    /// The group's present scale when left out.
    std::optional<double> minScale;
    /// Four times `minScale` when left out.
    std::optional<double> maxScale;
    /// The smallest scale above `minScale` that a pinch settles on; one and a half times that when left out.
    std::optional<double> minZoom;
    PanMargins margins;
};

class Zoom {
public:
    using Listener = std::function<void(const ui::TouchEvent& event, bool isZoomMode)>;

    /// A touch that stays within `moveThreshold` of its start is a tap.
    explicit Zoom(double moveThreshold) : moveThreshold_(moveThreshold) {}

    /// Everything below needs this first. The listener is told of the touches on the group.
    void activateZoom(ui::Group& group, Listener listener, const ZoomOptions& options = {});
    void removeZoom();
    ui::Group& group() const { return *group_; }

    void setEnableZoom(bool isOn);
    /// Pans and pinches move the group only in zoom mode, which ends when the last finger lifts at the smallest scale.
    void setZoomMode(bool isOn) { isZoomMode_ = isOn; }
    bool isZoomMode() const { return isZoomMode_; }
    void setOptionGroup(const PanMargins& margins) { margins_ = margins; }

    void sendEventTouch(const ui::TouchEvent& event);
    /// Zooms in on the point under the pointer, and out towards the middle as a pinch does.
    void sendEventWheel(const ui::WheelEvent& event);
    /// Whether this is the end of a touch that began on the group and has had no part in a pan or a pinch.
    bool isTap(const ui::TouchEvent& event) const;

    /// The anchor after a move by `delta`, stopped at the margin on the side of the move.
    QPointF calcAnchor(QPointF delta) const;
    void setAnchor(QPointF anchor);
    /// A step of the pinch under way, with fingers `value` apart on both axes.
    void setScale(double value);

private:
    struct Finger {
        QPointF position;
        bool mayBeTap = false;
    };
    /// How things stood when the second finger came down.
    struct Pinch {
        double distance = 0;
        double scale = 1;
        QPointF anchor;
    };

    void begin(const ui::TouchEvent& event);
    void move(const ui::TouchEvent& event);
    void end(const ui::TouchEvent& event);
    void followWhileDisabled(const ui::TouchEvent& event);
    void passOut(ui::TouchEvent event) const;
    void forgetLiftedFingers();
    void takeFocus();
    void reset();

    void panTo(QPointF position);
    void pinchTo(double distance);
    double settled(double scale) const;
    void zoomFrom(const Pinch& start, double scale);
    double fingerDistance() const;
    bool hasMoved(const ui::TouchEvent& event) const { return event.hasMovedBeyond(moveThreshold_); }
    bool hasFocus() const;

    double moveThreshold_;
    Ref<ui::Group> group_;
    Listener listenerOut_;
    Handle touchListener_;

    bool isEnableZoom_ = false;
    bool isZoomMode_ = false;
    bool disableSingleTouchZoomMode_ = false;
    double minScale_ = 1;
    double maxScale_ = 1;
    double minZoom_ = 1;
    PanMargins margins_;

    /// By touch id.
    std::map<int, Finger> fingers_;
    std::optional<Pinch> pinch_;
    QPointF panReference_;
    bool isPanning_ = false;
    Lifetime lifetime_;
};

} // namespace kormela
