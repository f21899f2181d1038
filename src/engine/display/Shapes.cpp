/*
 * Paints rectangles, polygons and lines, choosing the cheapest way that the look and the canvas
 * allow. A setter stores the new look and reports the change; later `paintContent` draws the fill
 * and then the outline over it. A plain box in one colour or an axis-aligned line becomes a
 * whole-pixel fill on an upright canvas, and a picture is fetched at a size chosen here. Of
 * gradient and picture at most one is set, while the plain colour doubles as the picture's tint.
 */
#include "engine/display/Shapes.h"

#include "engine/Stage.h"
#include "engine/display/Canvas.h"

#include <QLinearGradient>

#include <cmath>

namespace kormela::ui {
namespace {

QRectF grown(const QRectF& box, double margin)
{
    return box.adjusted(-margin, -margin, margin, margin);
}

/// Whole pixels leave no seam between neighbours and are the fastest to fill.
void fillSnapped(const Canvas& canvas, const QRectF& box, const Color& color)
{
    // The cut to the clip keeps a far larger box within whole-pixel coordinates, and the extra
    // pixel leaves the cut edge outside the clip.
    const QRectF exact = canvas.transform.mapRect(box) & QRectF(canvas.clip.adjusted(-1, -1, 1, 1));
    if (exact.isEmpty())
        return;
    const QPoint corner = exact.topLeft().toPoint();
    // Both edges are rounded, not the width: boxes from 0 to 10.4 and from 10.4 to 20 become 0 to
    // 10 and 10 to 20, and so they meet.
    const QPoint extent = exact.bottomRight().toPoint() - corner;
    canvas.device().fillRect(QRect(corner, QSize(extent.x(), extent.y()).expandedTo({1, 1})), toQColor(color));
}

/// A picture is prepared at its unscaled size times a power of two, so that a change of scale seldom needs new pixels.
int preparedSide(double unscaled, double scale)
{
    constexpr double SMALLEST_SCALE = 0.25;
    // A slight enlargement, such as the overshoot of an easing, does without.
    constexpr double LEEWAY = 1.15;
    // At scale 1.1 the step is 1, at 1.2 it is 2, at 0.5 it is 0.5. From 0.25 down it stays 0.25,
    // which also keeps zero out of the logarithm.
    const double step = std::exp2(std::ceil(std::log2(std::max(scale / LEEWAY, SMALLEST_SCALE))));
    // The 0.01 absorbs rounding errors, so 100.000001 gives 100 pixels and not 101.
    return qCeil(std::clamp(unscaled * step - 0.01, 1.0, 1e6));
}

} // namespace

void Shape::setFillColor(Color color)
{
    const bool hadGradient = std::exchange(gradient_, nullptr) != nullptr;
    // The exchange stands first, so the colour is stored even when the lost gradient alone calls
    // for a repaint.
    if (std::exchange(color_, color) != color || hadGradient)
        lookChanged();
}

void Shape::setFillGradient(const Gradient& gradient)
{
    picture_.reset();
    gradient_ = std::make_unique<Gradient>(gradient);
    lookChanged();
}

void Shape::setFillPicture(const File& file)
{
    setFillPicture(stage().pictures().open(file));
}

void Shape::setFillPicture(Picture picture)
{
    gradient_.reset();
    // White drops the tint of an earlier colour, so a tint has to be set after the picture.
    color_ = WHITE;
    picture_ = std::make_unique<PictureFill>(PictureFill{.picture = std::move(picture)});
    lookChanged();
}

const Picture* Shape::picture() const
{
    return picture_ ? &picture_->picture : nullptr;
}

void Shape::setFilter(const Filter& filter)
{
    if (!picture_)
        return;
    picture_->filter = filter;
    lookChanged();
}

void Shape::setStroke(double width, Color color)
{
    strokeWidth_ = width;
    strokeColor_ = color;
    lookChanged();
}

QRectF Shape::paintBounds() const
{
    return grown(localBounds(), strokeWidth_);
}

void Shape::paintContent(const Canvas& canvas)
{
    // An empty box has no area to fill, and `paintPicture` divides by its sides. The outline is
    // still drawn.
    if (!localBounds().isEmpty())
        paintFill(canvas);
    if (strokeWidth_ <= 0 || strokeColor_.alpha <= 0)
        return;
    QPainter& painter = canvas.local();
    painter.setPen(QPen(toQColor(strokeColor_), strokeWidth_, Qt::SolidLine, Qt::FlatCap,
                        isPlainBox() ? Qt::MiterJoin : Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    drawFigure(painter, localBounds());
}

void Shape::paintFill(const Canvas& canvas) const
{
    const QRectF box = localBounds();
    // The gradient comes before the test of `color_`, whose alpha therefore has no say in it.
    if (gradient_) {
        QLinearGradient gradient(gradient_->position1, gradient_->position2);
        gradient.setCoordinateMode(QGradient::ObjectMode);
        gradient.setStops({{0, toQColor(gradient_->color1)}, {1, toQColor(gradient_->color2)}});
        fillFigure(canvas.local(), box, gradient);
    } else if (color_.alpha <= 0) {
        return;
    } else if (picture_) {
        paintPicture({canvas.painter, canvas.transform, canvas.clip, canvas.opacity * color_.alpha}, *picture_);
    } else if (isPlainBox() && canvas.isUpright()) {
        fillSnapped(canvas, box, color_);
    } else {
        fillFigure(canvas.local(), box, toQColor(color_));
    }
}

void Shape::paintPicture(const Canvas& canvas, const PictureFill& fill) const
{
    const QRectF box = localBounds();
    const QTransform& transform = canvas.transform;
    const double unit = stage().pixelsPerUnit();
    // The length of the mapped unit vector ignores turning: with 2 pixels per unit, a quarter turn
    // may have m11 = 0 and m12 = 2, and the scale is 2 / 2 = 1.
    const double xScale = std::hypot(transform.m11(), transform.m12()) / unit;
    const double yScale = std::hypot(transform.m21(), transform.m22()) / unit;
    QSize pixels(preparedSide(box.width() * unit, xScale), preparedSide(box.height() * unit, yScale));

    // More pixels than the file has are worth keeping only while they are few.
    const QSize screen = stage().frameSize();
    // The factor 1.0 makes the product a double; sides of up to a million pixels would overflow an
    // int.
    const bool isHuge = 1.0 * pixels.width() * pixels.height() > 2.0 * screen.width() * screen.height();
    if (isHuge)
        pixels = pixels.boundedTo(QTransform::fromScale(fill.picture.pixels.width(), fill.picture.pixels.height())
                                      .mapRect(fill.picture.part)
                                      .toRect()
                                      .size());
    // Most pictures are neither scaled nor turned: those are prepared pixel for pixel, and painting is a copy.
    const bool isExact = !isHuge && canvas.isUpright() && qFuzzyCompare(xScale, 1) && qFuzzyCompare(yScale, 1);
    const QImage image = stage().pictures().pixelsOf(
        fill.picture,
        {.pixels = pixels, .tint = color_, .filter = fill.filter, .pixelsPerUnit = pixels.width() / box.width()});
    if (image.isNull())
        return;

    const QPoint corner = transform.map(box.topLeft()).toPoint();
    if (isPlainBox() && isExact) {
        canvas.device().drawImage(corner, image);
    } else if (isPlainBox()) {
        canvas.local().drawImage(box, image);
    } else {
        // The brush lays the picture from the origin, one pixel per unit, so the figure is drawn
        // in picture pixels: a box 50 wide with 100 pixels is scaled by 0.5, moved into place, and
        // then follows the canvas transform.
        const QTransform stretched = QTransform::fromTranslate(box.x(), box.y())
                                         .scale(box.width() / pixels.width(), box.height() / pixels.height());
        QPainter& painter = canvas.local();
        painter.setTransform(isExact ? QTransform::fromTranslate(corner.x(), corner.y()) : stretched * transform);
        fillFigure(painter, image.rect(), QBrush(image));
    }
}

void Shape::fillFigure(QPainter& painter, const QRectF& box, const QBrush& brush) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    drawFigure(painter, box);
}

Rect::Rect(Stage& stage, QSizeF size, double cornerRadius)
    : Shape(stage), size_(size.expandedTo({0, 0})), cornerRadius_(cornerRadius)
{}

void Rect::setSize(QSizeF size)
{
    size = size.expandedTo({0, 0});
    if (std::exchange(size_, size) != size)
        shapeChanged();
}

void Rect::setCornerRadius(double radius)
{
    cornerRadius_ = radius;
    lookChanged();
}

void Rect::drawFigure(QPainter& painter, const QRectF& box) const
{
    // An empty size would make the divisions below divide by zero when only the outline is drawn.
    if (isPlainBox() || size_.isEmpty())
        return painter.drawRect(box);
    // A size of 40 by 20 caps a radius of 15 at 10; a box of 80 by 40 then stretches it to 20 both
    // ways.
    const double radius = std::min({cornerRadius_, size_.width() / 2, size_.height() / 2});
    painter.drawRoundedRect(box, radius * box.width() / size_.width(), radius * box.height() / size_.height());
}

Polygon::Polygon(Stage& stage, QPolygonF corners)
    : Shape(stage), corners_(std::move(corners)), box_(corners_.boundingRect())
{}

bool Polygon::hitTest(QPointF point, std::vector<DisplayObject*>&)
{
    return corners_.containsPoint(point, Qt::OddEvenFill);
}

void Polygon::drawFigure(QPainter& painter, const QRectF& box) const
{
    if (box == box_)
        return painter.drawPolygon(corners_);
    // Only a picture fill hands over another box. A polygon made from a rectangle repeats its
    // first corner at the end, hence the first four points.
    QTransform stretch;
    QTransform::quadToQuad(QPolygonF(box_).first(4), QPolygonF(box).first(4), stretch);
    painter.drawPolygon(stretch.map(corners_));
}

Line::Line(Stage& stage, QPointF from, QPointF to, double width, Color color)
    : DisplayObject(stage), from_(from), to_(to), width_(width), color_(color)
{}

QRectF Line::paintBounds() const
{
    return grown(localBounds(), width_ / 2);
}

void Line::paintContent(const Canvas& canvas)
{
    const double half = width_ / 2;
    // The bounds of such a line have no thickness, so half the width goes on either side: from (0,
    // 10) to (50, 10) with width 2 it fills y from 9 to 11.
    if (canvas.isUpright() && from_.y() == to_.y())
        return fillSnapped(canvas, localBounds().adjusted(0, -half, 0, half), color_);
    if (canvas.isUpright() && from_.x() == to_.x())
        return fillSnapped(canvas, localBounds().adjusted(-half, 0, half, 0), color_);
    QPainter& painter = canvas.local();
    painter.setPen(QPen(toQColor(color_), width_, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from_, to_);
}

} // namespace kormela::ui
