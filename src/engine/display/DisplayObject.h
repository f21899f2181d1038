/// A node of the display tree: something with a place, a look and touch listeners.
#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"
#include "engine/Touch.h"
#include "engine/Transition.h"
#include "platform/File.h"

#include <QRectF>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

namespace kormela::ui {

class Group;
class Stage;
struct Canvas;
struct Picture;

// Anchors: the point of an object, in fractions of its size, that lies at its position. Any fraction is allowed.
inline constexpr QPointF TOP_LEFT{0, 0}, TOP{0.5, 0}, TOP_RIGHT{1, 0};
inline constexpr QPointF LEFT{0, 0.5}, CENTER{0.5, 0.5}, RIGHT{1, 0.5};
inline constexpr QPointF BOTTOM_LEFT{0, 1}, BOTTOM{0.5, 1}, BOTTOM_RIGHT{1, 1};

/// Where a new object goes in its parent.
struct Place {
    constexpr Place() = default;
    constexpr Place(QPointF at, QPointF anchoredBy = CENTER) : position(at), anchor(anchoredBy) {}
    constexpr Place(double x, double y, QPointF anchoredBy = CENTER) : Place({x, y}, anchoredBy) {}

    QPointF position;
    QPointF anchor = CENTER;
};

/// Objects are made by `Group::add` and owned by their parent. Whoever keeps one that may be removed under them
/// holds a `Ref`.
class DisplayObject {
public:
    explicit DisplayObject(Stage& stage);
    virtual ~DisplayObject();

    Stage& stage() const { return stage_; }
    /// Ends when the object is removed.
    const Lifetime& lifetime() const { return lifetime_; }
    /// Null once removed.
    Group* parent() const { return parent_; }

    double x() const { return position_.x(); }
    double y() const { return position_.y(); }
    QPointF position() const { return position_; }
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setPosition(QPointF position);

    double anchorX() const { return anchor_.x(); }
    double anchorY() const { return anchor_.y(); }
    QPointF anchor() const { return anchor_; }
    void setAnchorX(double x) { setAnchor({x, anchorY()}); }
    void setAnchorY(double y) { setAnchor({anchorX(), y}); }
    void setAnchor(QPointF anchor);
    void setPlace(const Place& place);

    double xScale() const { return scale_.x(); }
    double yScale() const { return scale_.y(); }
    void setXScale(double scale) { setScale(scale, yScale()); }
    void setYScale(double scale) { setScale(xScale(), scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double xScale, double yScale);

    /// Degrees, clockwise, about the anchor.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);

    /// An object that is invisible or has alpha 0 takes no touches, unless it is made hit-testable.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool isVisible() const { return isVisible_; }
    void setVisible(bool isVisible);
    bool isShown() const { return isVisible_ && alpha_ > 0; }

    /// The box in the object's own coordinates, without outlines. That of a group holds all its children, hidden too.
    virtual QRectF localBounds() const = 0;
    /// Unscaled. Only rectangles, pictures and containers can be resized.
    double width() const { return localBounds().width(); }
    double height() const { return localBounds().height(); }
    QSizeF size() const { return localBounds().size(); }
    void setWidth(double width) { setSize({width, height()}); }
    void setHeight(double height) { setSize({width(), height}); }
    virtual void setSize(QSizeF) {}

    /// The box in the parent's coordinates: the way to put one thing beside another.
    QRectF bounds() const;
    /// The box on the screen, in content coordinates.
    QRectF contentBounds() const { return contentTransform().mapRect(localBounds()); }
    double contentWidth() const { return contentBounds().width(); }
    double contentHeight() const { return contentBounds().height(); }
    QPointF localToContent(QPointF point) const { return contentTransform().map(point); }
    QPointF contentToLocal(QPointF point) const { return contentTransform().inverted().map(point); }

    /// White parts of the picture show the object and black parts hide it; beyond its edge its corner pixel holds.
    /// At scale 1 it has its natural size and is centred on the object's box, moved by `offset`.
    void setMask(const File& picture);
    void placeMask(QPointF offset, double xScale, double yScale);
    /// The object as it looks now, unscaled, with `margin` empty units around it.
    Picture capture(double margin = 0);

    void toFront();
    void toBack();

    /// Takes the object off the screen and ends its lifetime at once; its memory stays until the event is over.
    void removeSelf();
    /// Called just before the object, or a group that it lies in, is removed.
    void onRemoved(std::function<void()> listener);

    /// A touch visits what lies under it from front to back, a group after its children, until it is consumed.
    /// Listeners go with the object, so they may use whatever outlives it.
    Handle addTouchListener(TouchListener listener);
    /// Consumes every touch on the object and calls back when one ends there.
    void onRelease(std::function<void()> listener);
    /// As `onRelease`, but only for a touch that has not moved. All others pass through.
    void onTap(std::function<void()> listener);
    /// The frontmost such listener under the pointer gets the mouse wheel.
    void setWheelListener(std::function<void(const WheelEvent&)> listener);
    /// Lets neither touches nor the wheel through to what lies behind, whatever the listeners answer.
    void blockTouches();
    bool blocksTouches() const;
    void setHitTestable(bool isHitTestable) { isHitTestable_ = isHitTestable; }
    /// False keeps touches from the object and all that is in it.
    void setTouchable(bool isTouchable) { isTouchable_ = isTouchable; }

    Handle transitionTo(Transition transition);
    Handle transitionFrom(Transition transition);
    void cancelTransitions();

protected:
    /// To be called when the look changes within the same box.
    void lookChanged();
    /// To be called when `localBounds` changes.
    void shapeChanged();
    void placementChanged();

    /// False makes the object's own origin lie at its position, whatever the anchor.
    virtual bool isAnchored() const { return true; }
    virtual QRectF paintBounds() const { return localBounds(); }
    virtual void paintContent(const Canvas& canvas) = 0;
    /// Whether a point of the own coordinates is on the object. A group adds the children that are under it.
    virtual bool hitTest(QPointF point, std::vector<DisplayObject*>& hits);
    /// What has changed inside since the last frame, in own coordinates.
    virtual QRectF collectInnerDamage() { return {}; }
    virtual void onMoved() {}
    virtual void retire();

private:
    friend class Group;
    friend class Stage;
    friend class Touches;
    struct Extras;

    Extras& extras();
    const QTransform& transform() const;
    QTransform contentTransform() const;
    void markDirty();
    QRectF collectDamage();
    void paint(const Canvas& parentCanvas);
    void paintMasked(const Canvas& canvas);
    bool collectHits(QPointF pointInParent, std::vector<DisplayObject*>& hits);
    bool deliver(TouchEvent event);
    bool deliver(const WheelEvent& event);

    Stage& stage_;
    Group* parent_ = nullptr;
    Lifetime lifetime_;
    /// What few objects have: listeners and the mask.
    std::unique_ptr<Extras> extras_;

    QPointF position_;
    QPointF anchor_ = CENTER;
    QPointF scale_{1, 1};
    double rotation_ = 0;
    double alpha_ = 1;
    bool isVisible_ = true;
    bool isHitTestable_ = false;
    bool isTouchable_ = true;
    bool isRemoved_ = false;

    /// The object or something in it has changed since the last frame.
    bool isDirty_ = true;
    bool needsRepaint_ = true;
    mutable std::optional<QTransform> transform_;
    /// As of the last frame, towards the parent.
    QTransform paintedTransform_;
    QRectF paintedArea_;
};

} // namespace kormela::ui
