/*
 * Keeps the owned children in one list, back to front, and derives the group's box, painting,
 * touch hits and damage from it. Children enter through `adopt` and leave through `take`, which
 * both see to it that the group is measured and painted anew. Damage has to be collected before
 * painting, because `collectInnerDamage` rebuilds the `childPaintBounds_` that painting reads. A
 * changed box is reported up through the parents, while removal is passed down to the children.
 */
#include "engine/display/Group.h"

#include "engine/Stage.h"
#include "engine/display/CachedLayer.h"
#include "engine/display/Canvas.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "platform/Clock.h"

#include <algorithm>

namespace kormela::ui {
namespace {

/// A cached group whose scale has changed is painted sharp again when it has stood still for this long.
constexpr Milliseconds REST_DELAY = 120ms;

template <class T>
T& placed(T& object, const Place& place)
{
    object.setPlace(place);
    return object;
}

} // namespace

Group::Group(Stage& stage) : DisplayObject(stage) {}

Group::~Group() = default;

Group& Group::addGroup(QPointF position)
{
    return placed(add<Group>(), position);
}

Rect& Group::addRect(const Place& place, QSizeF size, Color color)
{
    return addRoundedRect(place, size, 0, color);
}

Rect& Group::addRoundedRect(const Place& place, QSizeF size, double cornerRadius, Color color)
{
    Rect& rect = add<Rect>(size, cornerRadius);
    rect.setFillColor(color);
    return placed(rect, place);
}

Rect& Group::addCircle(const Place& place, double radius, Color color)
{
    return addRoundedRect(place, {2 * radius, 2 * radius}, radius, color);
}

Image& Group::addImage(const Place& place, const QString& resourceName, std::optional<QSizeF> size)
{
    return addImage(place, resource(resourceName), size);
}

Image& Group::addImage(const Place& place, const File& file, std::optional<QSizeF> size)
{
    return placed(add<Image>(stage().pictures().open(file), size), place);
}

Text& Group::addText(const Place& place, const QString& text, const TextStyle& style)
{
    return placed(add<Text>(text, style), place);
}

Rect& Group::addBackdrop(Color color)
{
    Rect& backdrop = addRect(ScreenGeometry::center, stage().screen().actualSize(), color);
    backdrop.blockTouches();
    return backdrop;
}

void Group::insert(int index, DisplayObject& object)
{
    // A removed or parentless object is ignored. `take` runs before `adopt` inserts, so within one
    // group the index counts the children without the object: moving A of A, B, C to 2 gives B, C,
    // A.
    if (object.parent_ && !object.isRemoved_)
        adopt(index, object.parent_->take(object));
}

void Group::clear()
{
    for (DisplayObject* child : childrenFrontFirst())
        child->removeSelf();
}

void Group::setAnchorChildren(bool isOn)
{
    anchorsChildren_ = isOn;
    placementChanged();
}

Group& Group::cacheWhileMoving()
{
    layer_ = std::make_unique<CachedLayer>(stage(), [this](const Canvas& canvas) { paintChildren(canvas); });
    uncached_ = addGroup();
    return *uncached_;
}

QRectF Group::localBounds() const
{
    // Measured once and kept until `childBoundsChanged` drops it. A null box adds nothing to a
    // union, so neither the starting box nor an empty child group pulls the origin in.
    if (!childBounds_) {
        QRectF box;
        for (const auto& child : children_)
            box |= child->bounds();
        childBounds_ = box;
    }
    return *childBounds_;
}

QRectF Group::paintBounds() const
{
    const auto clip = clipRect();
    return clip ? childPaintBounds_ & *clip : childPaintBounds_;
}

void Group::paintContent(const Canvas& canvas)
{
    if (layer_) {
        // While `restTimer_` runs, the group counts as still moving. When the layer answers false,
        // the children are painted directly.
        if (!layer_->paint(canvas, paintBounds(), restTimer_.isActive()))
            paintChildren(canvas);
        if (uncached_ && uncached_->isShown())
            uncached_->paint(canvas);
        return;
    }
    const auto clip = clipRect();
    if (!clip)
        return paintChildren(canvas);

    // The corners are rounded, not the size, so clips that share an edge meet on the same pixel:
    // 10.4 to 20.6 becomes 10 to 21.
    const QRectF box = canvas.transform.mapRect(*clip);
    const QRect pixels = canvas.clip & QRectF(box.topLeft().toPoint(), box.bottomRight().toPoint()).toRect();
    if (pixels.isEmpty())
        return;
    canvas.device().setClipRect(pixels);
    paintChildren({canvas.painter, canvas.transform, pixels, canvas.opacity});
    canvas.device().setClipRect(canvas.clip);
}

void Group::paintChildren(const Canvas& canvas)
{
    // A pixel more, for edges that are snapped or smoothed.
    const QRectF visible = canvas.transform.inverted().mapRect(QRectF(canvas.clip.adjusted(-1, -1, 1, 1)));
    const DisplayObject* uncached = uncached_.get();
    for (const auto& child : children_)
        if (child.get() != uncached && child->paintedArea_.intersects(visible))
            child->paint(canvas);
}

bool Group::hitTest(QPointF point, std::vector<DisplayObject*>& hits)
{
    const bool isContainer = clipRect().has_value();
    if (!localBounds().contains(point))
        return false;
    bool isHit = false;
    // Children are asked even after a hit, since an unconsumed touch goes on to what lies behind.
    for (DisplayObject* child : childrenFrontFirst())
        isHit |= child->collectHits(point, hits);
    // A clipping group is hit anywhere in its box, any other only where a child is.
    return isHit || isContainer;
}

QRectF Group::collectInnerDamage()
{
    if (!std::exchange(hasDirtyChild_, false))
        return {};

    QRectF damage = std::exchange(vacatedArea_, {});
    // Collected ahead of the loop to keep it out of the damage that invalidates the layer;
    // otherwise each change in this group would spoil the cached picture.
    const QRectF uncachedDamage = uncached_ ? uncached_->collectDamage() : QRectF();
    childPaintBounds_ = {};
    for (const auto& child : children_) {
        if (child->isDirty_)
            damage |= child->collectDamage();
        childPaintBounds_ |= child->paintedArea_;
    }
    if (layer_)
        layer_->invalidate(damage);
    damage |= uncachedDamage;
    const auto clip = clipRect();
    return clip ? damage & *clip : damage;
}

void Group::onMoved()
{
    if (!layer_)
        return;
    // Each move starts the wait again: moves at 0, 50 and 100 ms bring the repaint at 220 ms.
    restTimer_.cancel();
    restTimer_ = stage().clock().after(*this, REST_DELAY, [this] { lookChanged(); });
}

void Group::retire()
{
    DisplayObject::retire();
    for (DisplayObject* child : childrenFrontFirst())
        child->retire();
}

void Group::adopt(int index, std::unique_ptr<DisplayObject> object)
{
    DisplayObject& child = *object;
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(object));
    child.parent_ = this;
    child.shapeChanged();
    // The group's own `retire` has already run and will not reach a child that comes later.
    if (isRemoved_)
        child.retire();
}

std::unique_ptr<DisplayObject> Group::take(DisplayObject& object)
{
    // From the front, because that is where a list is emptied from.
    const auto found =
        std::find_if(children_.rbegin(), children_.rend(), [&](const auto& child) { return child.get() == &object; });
    std::unique_ptr<DisplayObject> taken = std::move(*found);
    // The base of a reverse iterator lies one past its element, so the next one's base is the
    // element itself. `object` must be a child, as the search result is used unchecked.
    children_.erase(std::next(found).base());

    object.parent_ = nullptr;
    vacatedArea_ |= std::exchange(object.paintedArea_, {});
    // The object can no longer report itself, and without this flag `collectInnerDamage` would
    // return before it reads `vacatedArea_`.
    hasDirtyChild_ = true;
    childBoundsChanged();
    markDirty();
    return taken;
}

std::vector<DisplayObject*> Group::childrenFrontFirst() const
{
    // A copy, so that callers can remove children while they walk through it.
    std::vector<DisplayObject*> children(children_.size());
    std::transform(children_.rbegin(), children_.rend(), children.begin(),
                   [](const auto& child) { return child.get(); });
    return children;
}

void Group::childBoundsChanged()
{
    // The transform goes too, because a group anchored by its box shifts when the box changes.
    // Each ancestor's box may depend on this one.
    childBounds_.reset();
    transform_.reset();
    if (parent_)
        parent_->childBoundsChanged();
}

Container::Container(Stage& stage, QSizeF size) : Group(stage), size_(size)
{
    // The anchor then refers to the fixed box, not to where the children lie.
    setAnchorChildren(true);
}

void Container::setSize(QSizeF size)
{
    size_ = size;
    shapeChanged();
}

} // namespace kormela::ui
