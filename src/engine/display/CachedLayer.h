/// Pictures of a group, of a bounded size, from which the group is painted: one of all of it and, when that cannot
/// be sharp, one of what is on the screen.
#pragma once

#include <QImage>
#include <QRectF>
#include <QRegion>

#include <functional>

namespace kormela::ui {

class Stage;
struct Canvas;

class CachedLayer {
public:
    CachedLayer(const Stage& stage, std::function<void(const Canvas&)> paintGroup);

    /// Part of the group has changed; in the group's coordinates.
    void invalidate(const QRectF& area);

    /// Only a change of scale blurs the group, and only while it moves. Answers false when it is turned or
    /// stretched: it must then paint itself.
    bool paint(const Canvas& canvas, const QRectF& bounds, bool isMoving);
    /// From the picture of what is on the screen alone, for an upright group whose scale stays as it is.
    void paintWindow(const Canvas& canvas);

private:
    /// Its rectangles are in pixels from the group's origin.
    struct Sheet {
        /// Keeps what the old and the new place have in common.
        void cover(const QRect& pixels, double pixelsPerUnit);

        QImage image;
        QRect place;
        double scale = 0;
        QRegion stale;
    };

    void refresh(Sheet& sheet) const;

    const Stage& stage_;
    std::function<void(const Canvas&)> paintGroup_;
    /// What `whole_` shows, in the group's coordinates.
    QRectF area_;
    Sheet whole_;
    Sheet window_;
};

} // namespace kormela::ui
