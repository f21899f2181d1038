/// Filled and outlined figures: rectangles, circles, polygons and lines.
#pragma once

#include "base/Color.h"
#include "engine/Pictures.h"
#include "engine/display/DisplayObject.h"

#include <QPolygonF>

class QBrush;

namespace kormela::ui {

/// Runs between two points given in fractions of the shape's box; by default from the top down.
struct Gradient {
    Color color1;
    Color color2;
    QPointF position1 = TOP;
    QPointF position2 = BOTTOM;
};

/// A shape takes touches wherever its area is, even when its fill is transparent.
class Shape : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

    /// On a picture the colour is a tint that multiplies it. Otherwise it replaces the fill.
    void setFillColor(Color color);
    Color fillColor() const { return color_; }
    void setFillGradient(const Gradient& gradient);
    /// Stretches the picture over the shape, untinted.
    void setFillPicture(const File& file);
    void setFillPicture(Picture picture);
    /// Null when the fill is not a picture.
    const Picture* picture() const;
    /// Acts on a picture fill.
    void setFilter(const Filter& filter);

    /// The outline is centred on the edge; width 0 means none.
    void setStroke(double width, Color color);
    double strokeWidth() const { return strokeWidth_; }
    Color strokeColor() const { return strokeColor_; }

protected:
    QRectF paintBounds() const override;
    void paintContent(const Canvas& canvas) override;

    /// Draws the figure with the painter's pen and brush, in the given box.
    virtual void drawFigure(QPainter& painter, const QRectF& box) const = 0;
    virtual bool isPlainBox() const { return false; }

private:
    struct PictureFill {
        Picture picture;
        Filter filter;
    };

    void paintFill(const Canvas& canvas) const;
    void paintPicture(const Canvas& canvas, const PictureFill& fill) const;
    void fillFigure(QPainter& painter, const QRectF& box, const QBrush& brush) const;

    Color color_ = WHITE;
    std::unique_ptr<Gradient> gradient_;
    std::unique_ptr<PictureFill> picture_;
    double strokeWidth_ = 0;
    Color strokeColor_ = WHITE;
};

/// With a corner radius of half its side it is a circle.
class Rect : public Shape {
public:
    Rect(Stage& stage, QSizeF size, double cornerRadius = 0);

    void setSize(QSizeF size) override;
    void setCornerRadius(double radius);
    QRectF localBounds() const override { return {{}, size_}; }

protected:
    void drawFigure(QPainter& painter, const QRectF& box) const override;
    bool isPlainBox() const override { return cornerRadius_ <= 0; }

private:
    QSizeF size_;
    double cornerRadius_;
};

/// Its corners are measured from its position; the anchor is not used.
class Polygon : public Shape {
public:
    Polygon(Stage& stage, QPolygonF corners);

    QRectF localBounds() const override { return box_; }

protected:
    bool isAnchored() const override { return false; }
    bool hitTest(QPointF point, std::vector<DisplayObject*>& hits) override;
    void drawFigure(QPainter& painter, const QRectF& box) const override;

private:
    QPolygonF corners_;
    QRectF box_;
};

/// Its ends are measured from its position. It takes no touches.
class Line : public DisplayObject {
public:
    Line(Stage& stage, QPointF from, QPointF to, double width, Color color);

    QRectF localBounds() const override { return QRectF(from_, to_).normalized(); }

protected:
    bool isAnchored() const override { return false; }
    bool hitTest(QPointF, std::vector<DisplayObject*>&) override { return false; }
    QRectF paintBounds() const override;
    void paintContent(const Canvas& canvas) override;

private:
    QPointF from_;
    QPointF to_;
    double width_;
    Color color_;
};

} // namespace kormela::ui
