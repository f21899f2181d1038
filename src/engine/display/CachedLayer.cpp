/*
 * Paints a group from kept pictures instead of painting its objects anew. `invalidate` marks stale
 * pixels in both sheets, `paint` chooses the sheet that suits the scale, `cover` shifts or
 * replaces a sheet's picture, and `refresh` repaints the stale pixels through `paintGroup_` before
 * the sheet is drawn. Sheets count pixels from the group's origin, so they stay valid when the
 * group moves on the screen.
 */
#include "engine/display/CachedLayer.h"

#include "engine/Stage.h"
#include "engine/display/Canvas.h"

#include <cmath>
#include <cstring>

namespace kormela::ui {
namespace {

/// The picture of the whole group holds at most as many pixels as this many screens.
constexpr double SCREENS_OF_PIXELS = 2.5;
/// Room around the group, so that an outline that appears at its edge does not call for a new picture.
constexpr double MARGIN = 16;

QRect toPixels(const QRectF& area, double scale)
{
    return QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect();
}

/// In place: a new picture for every frame would cost more than the copying.
void scroll(QImage& image, QPoint shift)
{
    const QRect target = image.rect() & image.rect().translated(shift);
    for (int i = 0; i < target.height(); ++i) {
        // Rows are copied starting from the side they move towards, so that none is overwritten
        // before it is read: shifted down by 3, the last row first takes the one 3 above it.
        // `memmove` copes with overlap within a row.
        const int y = shift.y() > 0 ? target.bottom() - i : target.top() + i;
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y)) + target.x();
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y - shift.y())) + target.x() - shift.x();
        std::memmove(to, from, target.width() * sizeof(QRgb));
    }
}

} // namespace

CachedLayer::CachedLayer(const Stage& stage, std::function<void(const Canvas&)> paintGroup)
    : stage_(stage), paintGroup_(std::move(paintGroup))
{}

void CachedLayer::invalidate(const QRectF& area)
{
    if (area.isNull())
        return;
    // Two more pixels on each side leave room for smoothed edges. What lies outside a sheet is
    // dropped, since `cover` marks it stale when it comes in.
    for (Sheet* sheet : {&whole_, &window_})
        sheet->stale += toPixels(area, sheet->scale).adjusted(-2, -2, 2, 2) & sheet->place;
}

bool CachedLayer::paint(const Canvas& canvas, const QRectF& bounds, bool isMoving)
{
    const double scale = canvas.transform.m11();
    if (bounds.isEmpty() || !canvas.isUpright() || !qFuzzyCompare(scale, canvas.transform.m22()))
        return false;

    const QRectF area = area_.contains(bounds) ? area_ : bounds.adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN);
    const QRect screen({}, stage_.frameSize());
    const double budget = SCREENS_OF_PIXELS * screen.width() * screen.height();
    // On a screen of 1000 by 800 the budget is 2,000,000 pixels, so an area of 4000 by 2000 units
    // gets at most sqrt(0.25) = 0.5 pixels per unit.
    const double bestScale = std::min(scale, std::sqrt(budget / (area.width() * area.height())));
    // The exchange stands first so that `area_` is stored in either case. During movement an
    // unchanged area keeps its old scale, as `cover` would start a new picture for each new one.
    if (std::exchange(area_, area) != area || !isMoving)
        whole_.cover(toPixels(area, bestScale), bestScale);
    refresh(whole_);

    // Rounded to whole pixels, so that a picture of the right scale is copied without resampling.
    const QPoint origin = canvas.transform.map(QPointF()).toPoint();
    if (qFuzzyCompare(whole_.scale, scale)) {
        canvas.device().drawImage(origin + whole_.place.topLeft(), whole_.image);
    } else if (!isMoving || qFuzzyCompare(window_.scale, scale)) {
        paintWindow(canvas);
    } else {
        // Smoothed edges would send the whole picture down a slower path.
        canvas.painter.setRenderHint(QPainter::Antialiasing, false);
        canvas.local().scale(1 / whole_.scale, 1 / whole_.scale);
        canvas.painter.drawImage(whole_.place.topLeft(), whole_.image);
        canvas.painter.setRenderHint(QPainter::Antialiasing);
    }
    return true;
}

void CachedLayer::paintWindow(const Canvas& canvas)
{
    const QPoint origin = canvas.transform.map(QPointF()).toPoint();
    window_.cover((QRect({}, stage_.frameSize()) | canvas.clip).translated(-origin), canvas.transform.m11());
    refresh(window_);
    canvas.device().drawImage(origin + window_.place.topLeft(), window_.image);
}

void CachedLayer::Sheet::cover(const QRect& pixels, double pixelsPerUnit)
{
    if (!qFuzzyCompare(std::exchange(scale, pixelsPerUnit), pixelsPerUnit) || pixels.size() != place.size()) {
        image = {}; // Frees the old pixels before the new ones are allocated.
        image = transparentImage(pixels.size());
        stale = pixels;
    } else if (pixels != place) {
        scroll(image, place.topLeft() - pixels.topLeft());
        // When x 0 to 99 becomes 10 to 109, the old stale parts that are still inside remain, and
        // the uncovered 100 to 109 join them.
        stale = (stale & pixels) + (QRegion(pixels) - place);
    }
    place = pixels;
}

void CachedLayer::refresh(Sheet& sheet) const
{
    if (sheet.stale.isEmpty())
        return;
    const QTransform toSheet =
        QTransform::fromTranslate(-sheet.place.x(), -sheet.place.y()).scale(sheet.scale, sheet.scale);
    QPainter painter(&sheet.image);
    painter.setRenderHints(RENDER_HINTS);
    for (const QRect& pixels : std::exchange(sheet.stale, {}).translated(-sheet.place.topLeft())) {
        const Canvas canvas{painter, toSheet, pixels};
        canvas.device().setClipRect(pixels);
        // Source mode replaces what is there; transparent paint in the usual mode would leave the
        // old pixels.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(pixels, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        paintGroup_(canvas);
    }
}

} // namespace kormela::ui
