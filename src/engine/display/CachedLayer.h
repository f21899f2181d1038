/// One picture of a whole group, of a bounded size, from which the group is painted while it moves.
#pragma once

#include <QImage>
#include <QRectF>

#include <functional>

namespace kormela::ui {

class Stage;
struct Canvas;

class CachedLayer {
public:
    CachedLayer(const Stage& stage, std::function<void(const Canvas&)> paintGroup);

    /// Part of the group has changed; in the group's coordinates.
    void invalidate(const QRectF& area) { stale_ |= area; }

    /// Answers false when the picture would be blurred although the group rests: it must then paint itself.
    bool paint(const Canvas& canvas, const QRectF& bounds, bool isMoving);

private:
    void rebuild(const QRectF& bounds, double scale);
    void refresh();

    const Stage& stage_;
    std::function<void(const Canvas&)> paintGroup_;
    QImage image_;
    /// What the picture shows, and with how many pixels per unit.
    QRectF area_;
    double scale_ = 0;
    QRectF stale_;
};

} // namespace kormela::ui
