/*
 * Gives the objects of the tree their placement, damage tracking, painting, hit testing and
 * listeners. A setter that really changes something marks the object and its ancestors dirty, up
 * to the one without a parent, which asks for a frame. `collectDamage` then compares what was last
 * painted with the present state and reports the area to repaint, in the parent's coordinates;
 * `paint` draws with the transform and opacity handed down. The transform is computed on demand
 * and kept until `placementChanged` drops it.
 */
#include "engine/display/DisplayObject.h"

#include "engine/Pictures.h"
#include "engine/Stage.h"
#include "engine/Transitions.h"
#include "engine/display/Canvas.h"
#include "engine/display/Group.h"

#include <algorithm>

namespace kormela::ui {
namespace {

// Shared by the caller's handle and the object's list. Once it is over `deliver` skips it, and the
// next `addTouchListener` removes it.
struct TouchSlot : Operation {
    TouchListener listener;
};

struct Mask {
    /// The picture's lightness as opacity.
    QImage opacity;
    QSizeF naturalSize;
    QPointF offset;
    QPointF scale{1, 1};
};

} // namespace

// Made on first use, so that an object without listeners or a mask does not carry them.
struct DisplayObject::Extras {
    std::vector<std::shared_ptr<TouchSlot>> touchListeners;
    std::function<void(const WheelEvent&)> wheelListener;
    std::vector<std::function<void()>> removalListeners;
    bool blocksTouches = false;
    Mask mask;
};

DisplayObject::DisplayObject(Stage& stage) : stage_(stage) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::setPosition(QPointF position)
{
    if (std::exchange(position_, position) != position)
        placementChanged();
}

void DisplayObject::setAnchor(QPointF anchor)
{
    if (std::exchange(anchor_, anchor) != anchor)
        placementChanged();
}

void DisplayObject::setPlace(const Place& place)
{
    setPosition(place.position);
    setAnchor(place.anchor);
}

void DisplayObject::setScale(double xScale, double yScale)
{
    const QPointF scale(xScale, yScale);
    if (std::exchange(scale_, scale) != scale)
        placementChanged();
}

void DisplayObject::setRotation(double degrees)
{
    if (std::exchange(rotation_, degrees) != degrees)
        placementChanged();
}

void DisplayObject::setAlpha(double alpha)
{
    // Clamped before the comparison, so that 1.5 on an opaque object asks for no repaint.
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (std::exchange(alpha_, alpha) != alpha)
        lookChanged();
}

void DisplayObject::setVisible(bool isVisible)
{
    if (std::exchange(isVisible_, isVisible) != isVisible)
        lookChanged();
}

QRectF DisplayObject::bounds() const
{
    return transform().mapRect(localBounds());
}

void DisplayObject::setMask(const File& picture)
{
    constexpr int LARGEST_SIDE = 1024;
    const Picture source = stage_.pictures().open(picture);
    QImage opacity =
        stage_.pictures().pixelsOf(source, {.pixels = source.pixels.boundedTo({LARGEST_SIDE, LARGEST_SIDE})});
    // The grey bytes are reread as alpha: white, 255, shows the object, and black, 0, hides it.
    opacity.convertTo(QImage::Format_Grayscale8);
    opacity.reinterpretAsFormat(QImage::Format_Alpha8);
    // Offset and scale go back to their defaults here, so `placeMask` has to come after `setMask`.
    extras().mask = {.opacity = opacity, .naturalSize = source.naturalSize};
    lookChanged();
}

void DisplayObject::placeMask(QPointF offset, double xScale, double yScale)
{
    extras().mask.offset = offset;
    extras().mask.scale = {xScale, yScale};
    lookChanged();
}

Picture DisplayObject::capture(double margin)
{
    stage_.collectDamage();
    const double scale = stage_.pixelsPerUnit();
    const QRectF area = localBounds().adjusted(-margin, -margin, margin, margin);
    // A box of 100 by 50 units with a margin of 10 at 2 pixels per unit makes 240 by 140 pixels.
    // `paintContent` is called directly below, so the object's own position, rotation, alpha and
    // mask are left out.
    QImage image = transparentImage((area.size() * scale).toSize());
    {
        QPainter painter(&image);
        painter.setRenderHints(RENDER_HINTS);
        paintContent({painter, QTransform::fromScale(scale, scale).translate(-area.x(), -area.y()), image.rect()});
    }
    return {.version = image.cacheKey(), .pixels = image.size(), .naturalSize = area.size(), .captured = image};
}

void DisplayObject::toFront()
{
    if (parent_)
        parent_->insert(*this);
}

void DisplayObject::toBack()
{
    if (parent_)
        parent_->insert(0, *this);
}

void DisplayObject::removeSelf()
{
    if (isRemoved_)
        return;
    // Retired while still in the tree, so that removal listeners run before the parent lets go of
    // it. The stage then takes over ownership.
    retire();
    if (parent_)
        stage_.release(parent_->take(*this));
}

void DisplayObject::retire()
{
    if (std::exchange(isRemoved_, true))
        return;
    // The list is emptied before the calls, and the flag above is already set, so a listener that
    // removes the object again does not start a second round.
    if (extras_)
        for (const auto& listener : std::exchange(extras_->removalListeners, {}))
            listener();
    lifetime_.end();
}

void DisplayObject::onRemoved(std::function<void()> listener)
{
    extras().removalListeners.push_back(std::move(listener));
}

Handle DisplayObject::addTouchListener(TouchListener listener)
{
    auto slot = std::make_shared<TouchSlot>();
    slot->listener = std::move(listener);
    std::erase_if(extras().touchListeners, [](const auto& earlier) { return earlier->isOver(); });
    extras().touchListeners.push_back(slot);
    return Handle(slot);
}

// Consumes the touch in all its phases and calls the listener wherever the finger is lifted, but
// not when the touch is cancelled.
void DisplayObject::onRelease(std::function<void()> listener)
{
    addTouchListener([listener = std::move(listener)](const TouchEvent& event) {
        if (event.isEnded())
            listener();
        return true;
    });
}

// Consumes only the end of a tap, so earlier phases pass on to the objects behind. Each axis is
// measured by itself: 9 across and 9 down is still a tap, 11 across is not.
void DisplayObject::onTap(std::function<void()> listener)
{
    addTouchListener([listener = std::move(listener)](const TouchEvent& event) {
        const bool isTap = event.isEnded() && !event.hasMovedBeyond(TAP_TOLERANCE);
        if (isTap)
            listener();
        return isTap;
    });
}

void DisplayObject::setWheelListener(std::function<void(const WheelEvent&)> listener)
{
    extras().wheelListener = std::move(listener);
}

void DisplayObject::blockTouches()
{
    extras().blocksTouches = true;
}

bool DisplayObject::blocksTouches() const
{
    return extras_ && extras_->blocksTouches;
}

Handle DisplayObject::transitionTo(Transition transition)
{
    return stage_.transitions().to(*this, std::move(transition));
}

Handle DisplayObject::transitionFrom(Transition transition)
{
    return stage_.transitions().from(*this, std::move(transition));
}

void DisplayObject::cancelTransitions()
{
    stage_.transitions().cancel(*this);
}

void DisplayObject::lookChanged()
{
    needsRepaint_ = true;
    markDirty();
}

void DisplayObject::shapeChanged()
{
    needsRepaint_ = true;
    placementChanged();
}

// Leaves `needsRepaint_` alone, because `collectDamage` notices a move by comparing transforms.
void DisplayObject::placementChanged()
{
    transform_.reset();
    if (parent_)
        parent_->childBoundsChanged();
    markDirty();
}

bool DisplayObject::hitTest(QPointF point, std::vector<DisplayObject*>&)
{
    // Half open, so that a touch on the line between two neighbours hits only one of them.
    const QRectF box = localBounds();
    return point.x() >= box.left() && point.x() < box.right() && point.y() >= box.top() && point.y() < box.bottom();
}

DisplayObject::Extras& DisplayObject::extras()
{
    if (!extras_)
        extras_ = std::make_unique<Extras>();
    return *extras_;
}

const QTransform& DisplayObject::transform() const
{
    if (!transform_) {
        // Qt applies these to a point in reverse: anchor shift, scale, rotation, then position.
        // For a box of 100 by 40 at (0, 0) and anchors of 0.5 the shift is (-50, -20), which puts
        // the centre on the position.
        QTransform mapping = QTransform::fromTranslate(x(), y()).rotate(rotation_).scale(xScale(), yScale());
        if (isAnchored()) {
            const QRectF box = localBounds();
            mapping.translate(-box.x() - anchorX() * box.width(), -box.y() - anchorY() * box.height());
        }
        transform_ = mapping;
    }
    return *transform_;
}

QTransform DisplayObject::contentTransform() const
{
    return parent_ ? transform() * parent_->contentTransform() : transform();
}

void DisplayObject::markDirty()
{
    isDirty_ = true;
    if (!parent_)
        return stage_.requestFrame();
    parent_->hasDirtyChild_ = true;
    parent_->markDirty();
}

QRectF DisplayObject::collectDamage()
{
    if (!std::exchange(isDirty_, false))
        return {};

    const QRectF inner = collectInnerDamage();
    // The new area is null while the object is hidden, so hiding reports the old area and showing
    // the new one. An object 10 wide that moves from x 0 to 30 reports 0 to 40.
    const QRectF before = std::exchange(paintedArea_, isShown() ? transform().mapRect(paintBounds()) : QRectF());
    const bool hasMoved = std::exchange(paintedTransform_, transform()) != transform();
    if (hasMoved && !before.isNull())
        onMoved();
    // The exchange stands first, or a move would leave the flag set for the next round.
    if (std::exchange(needsRepaint_, false) || hasMoved)
        return before | paintedArea_;
    return isShown() && !inner.isNull() ? transform().mapRect(inner) : QRectF();
}

void DisplayObject::paint(const Canvas& parentCanvas)
{
    const Canvas canvas{parentCanvas.painter, transform() * parentCanvas.transform, parentCanvas.clip,
                        parentCanvas.opacity * alpha_};
    if (!canvas.transform.isInvertible())
        return;
    if (extras_ && !extras_->mask.opacity.isNull())
        paintMasked(canvas);
    else
        paintContent(canvas);
}

// Content and mask are drawn into layers of their own, multiplied, and the result goes onto the
// canvas. The object's opacity comes in with that last step; `layerCanvas` keeps 1, or it would
// count twice.
void DisplayObject::paintMasked(const Canvas& canvas)
{
    const QRect area = canvas.clip & canvas.transform.mapRect(paintBounds()).toAlignedRect();
    if (area.isEmpty())
        return;
    const QTransform toLayer = canvas.transform * QTransform::fromTranslate(-area.x(), -area.y());

    const Mask& mask = extras_->mask;
    QRectF maskBox(0, 0, mask.naturalSize.width() * mask.scale.x(), mask.naturalSize.height() * mask.scale.y());
    maskBox.moveCenter(localBounds().center() + mask.offset);
    QImage opacity(area.size(), QImage::Format_ARGB32_Premultiplied);
    // Beyond the edges of the mask picture its top left pixel decides: a black one hides the rest,
    // a white one shows it.
    opacity.fill(mask.opacity.pixelColor(0, 0));
    QPainter painter(&opacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Lets the picture replace the fill above instead of blending with it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setTransform(toLayer);
    painter.drawImage(maskBox, mask.opacity);
    painter.end();

    QImage layer = transparentImage(area.size());
    painter.begin(&layer);
    painter.setRenderHints(RENDER_HINTS);
    const Canvas layerCanvas{painter, toLayer, layer.rect()};
    paintContent(layerCanvas);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    layerCanvas.device().drawImage(0, 0, opacity);
    painter.end();

    canvas.device().drawImage(area.topLeft(), layer);
}

bool DisplayObject::collectHits(QPointF pointInParent, std::vector<DisplayObject*>& hits)
{
    if (!isTouchable_ || (!isShown() && !isHitTestable_))
        return false;
    bool isInvertible = false;
    const QPointF point = transform().inverted(&isInvertible).map(pointInParent);
    // `hitTest` may add further objects to `hits`; they then come before this one and are offered
    // the touch first.
    if (!isInvertible || !hitTest(point, hits))
        return false;
    hits.push_back(this);
    return true;
}

bool DisplayObject::deliver(TouchEvent event)
{
    if (!extras_)
        return false;
    event.target = this;
    bool isConsumed = extras_->blocksTouches;
    // Loops over a copy, as a listener may add others. The listeners all hear the event even after
    // one has consumed it, unless the object is removed or their slot ends on the way.
    for (const auto& slot : std::vector(extras_->touchListeners))
        if (!isRemoved_ && !slot->isOver())
            isConsumed |= slot->listener(event);
    return isConsumed;
}

bool DisplayObject::deliver(const WheelEvent& event)
{
    if (!extras_)
        return false;
    if (!extras_->wheelListener)
        return extras_->blocksTouches;
    extras_->wheelListener(event);
    return true;
}

} // namespace kormela::ui
