#include "engine/display/CachedLayer.h"

#include "engine/Stage.h"
#include "engine/display/Canvas.h"

#include <cmath>

namespace kormela::ui {
namespace {

/// The picture holds at most as many pixels as this many screens.
constexpr double SCREENS_OF_PIXELS = 2.5;
/// Room around the group, so that an outline that appears at its edge does not call for a new picture.
constexpr double MARGIN = 16;

} // namespace

CachedLayer::CachedLayer(const Stage& stage, std::function<void(const Canvas&)> paintGroup)
    : stage_(stage), paintGroup_(std::move(paintGroup))
{}

bool CachedLayer::paint(const Canvas& canvas, const QRectF& bounds, bool isMoving)
{
    const double scale = canvas.transform.m11();
    if (bounds.isEmpty() || !canvas.isUpright() || !qFuzzyCompare(scale, canvas.transform.m22()))
        return false;

    const QRectF area = area_.contains(bounds) ? area_ : bounds.adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN);
    const QSize screen = stage_.frameSize();
    const double budget = SCREENS_OF_PIXELS * screen.width() * screen.height();
    const double bestScale = std::min(scale, std::sqrt(budget / (area.width() * area.height())));
    if (area != area_ || (!isMoving && !qFuzzyCompare(scale_, bestScale)))
        rebuild(area, bestScale);
    refresh();

    if (qFuzzyCompare(scale_, scale)) {
        canvas.device().drawImage(canvas.transform.map(area_.topLeft()).toPoint(), image_);
        return true;
    }
    if (isMoving) {
        // Smoothed edges would send the whole picture down a slower path.
        canvas.painter.setRenderHint(QPainter::Antialiasing, false);
        canvas.local().drawImage(QRectF(area_.topLeft(), QSizeF(image_.size()) / scale_), image_);
        canvas.painter.setRenderHint(QPainter::Antialiasing);
    }
    return isMoving;
}

void CachedLayer::rebuild(const QRectF& bounds, double scale)
{
    area_ = bounds;
    scale_ = scale;
    stale_ = bounds;
    image_ = {}; // Frees the old pixels before the new ones are allocated.
    image_ = transparentImage((bounds.size() * scale).toSize());
}

void CachedLayer::refresh()
{
    if (stale_.isNull())
        return;
    const QTransform toPixels = QTransform::fromScale(scale_, scale_).translate(-area_.x(), -area_.y());
    const QRect pixels = toPixels.mapRect(std::exchange(stale_, {})).toAlignedRect().adjusted(-2, -2, 2, 2);

    QPainter painter(&image_);
    painter.setClipRect(pixels);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(pixels, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHints(RENDER_HINTS);
    paintGroup_({painter, toPixels, pixels & image_.rect()});
}

} // namespace kormela::ui
