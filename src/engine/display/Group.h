/// A display object that owns others and moves them together. Later children lie in front.
#pragma once

#include "base/Color.h"
#include "engine/display/DisplayObject.h"

#include <concepts>

namespace kormela::ui {

class CachedLayer;
class Image;
class Rect;
class Text;
struct TextStyle;

/// A widget derives from it, takes the stage as its constructor's first argument and adds its parts there.
class Group : public DisplayObject {
public:
    explicit Group(Stage& stage);
    ~Group() override;

    /// Makes a `T` from the stage and the arguments, in front of the other children.
    template <std::derived_from<DisplayObject> T, class... Arguments>
    T& add(Arguments&&... arguments)
    {
        auto object = std::make_unique<T>(stage(), std::forward<Arguments>(arguments)...);
        T& added = *object;
        adopt(numChildren(), std::move(object));
        return added;
    }
    /// The same for a widget that is made from its `Options`: `addWidget<Button>({x, y}, {.label = ...})`.
    template <class T>
    T& addWidget(const Place& place, typename T::Options options)
    {
        T& widget = add<T>(std::move(options));
        widget.setPlace(place);
        return widget;
    }

    Group& addGroup(QPointF position = {});
    Rect& addRect(const Place& place, QSizeF size, Color color = WHITE);
    Rect& addRoundedRect(const Place& place, QSizeF size, double cornerRadius, Color color = WHITE);
    Rect& addCircle(const Place& place, double radius, Color color = WHITE);
    /// A resource picture; without a size at its natural one.
    Image& addImage(const Place& place, const QString& resourceName, std::optional<QSizeF> size = {});
    Image& addImage(const Place& place, const File& file, std::optional<QSizeF> size = {});
    Text& addText(const Place& place, const QString& text, const TextStyle& style);
    /// A rectangle over the whole screen that lets no touch through.
    Rect& addBackdrop(Color color);

    /// Moves an object here from its parent, keeping its own coordinates.
    void insert(DisplayObject& object) { insert(numChildren(), object); }
    void insert(int index, DisplayObject& object);
    /// Removes every child, the last first.
    void clear();

    int numChildren() const { return static_cast<int>(children_.size()); }
    /// From 0, the backmost.
    DisplayObject& child(int index) const { return *children_.at(index); }

    /// By default a group's origin lies at its position. With this it is anchored by its box like any other object.
    void setAnchorChildren(bool isOn);
    /// For a large group that moves as a whole: it is painted from one picture, and sharpened when it comes to rest.
    /// Answers a group in it that stays out of the picture and is painted over all else, for what changes often.
    Group& cacheWhileMoving();

    QRectF localBounds() const override;
    /// Nothing outside it is shown or touched.
    virtual std::optional<QRectF> clipRect() const { return std::nullopt; }

protected:
    bool isAnchored() const override { return anchorsChildren_; }
    QRectF paintBounds() const override;
    void paintContent(const Canvas& canvas) override;
    bool hitTest(QPointF point, std::vector<DisplayObject*>& hits) override;
    QRectF collectInnerDamage() override;
    void onMoved() override;
    void retire() override;

private:
    friend class DisplayObject;

    void adopt(int index, std::unique_ptr<DisplayObject> object);
    std::unique_ptr<DisplayObject> take(DisplayObject& object);
    std::vector<DisplayObject*> childrenFrontFirst() const;
    void childBoundsChanged();
    void paintChildren(const Canvas& canvas);

    std::vector<std::unique_ptr<DisplayObject>> children_;
    bool anchorsChildren_ = false;
    bool hasDirtyChild_ = false;
    mutable std::optional<QRectF> childBounds_;
    QRectF childPaintBounds_;
    /// Where children that have left since the last frame were painted.
    QRectF vacatedArea_;
    std::unique_ptr<CachedLayer> layer_;
    Ref<Group> uncached_;
    Handle restTimer_;
};

/// A group of a fixed size that clips its children. Their origin is its top-left corner.
class Container : public Group {
public:
    Container(Stage& stage, QSizeF size);

    void setSize(QSizeF size) override;
    QRectF localBounds() const override { return {{}, size_}; }
    std::optional<QRectF> clipRect() const override { return localBounds(); }

private:
    QSizeF size_;
};

} // namespace kormela::ui
