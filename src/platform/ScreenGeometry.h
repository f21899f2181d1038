/// Where the letterboxed content area lies on the screen. All but `pixels` is in content units.
#pragma once

#include "base/Constants.h"

#include <QMarginsF>
#include <QRectF>
#include <QSize>

namespace kormela {

struct DeviceInfo;

struct ScreenGeometry {
    static ScreenGeometry of(const DeviceInfo& device);

    static constexpr double contentWidth = CONTENT_WIDTH;
    static constexpr double contentHeight = CONTENT_HEIGHT;
    static constexpr double centerX = CONTENT_WIDTH / 2;
    static constexpr double centerY = CONTENT_HEIGHT / 2;
    static constexpr QPointF center{centerX, centerY};

    QSize pixels;
    double pixelsPerUnit = 1;
    /// The visible screen's top-left corner; zero or negative.
    double originX = 0;
    double originY = 0;
    /// The visible screen's size: the content area with the spare strips.
    double actualWidth = CONTENT_WIDTH;
    double actualHeight = CONTENT_HEIGHT;
    QMarginsF insets;

    QPointF origin() const { return {originX, originY}; }
    QSizeF actualSize() const { return {actualWidth, actualHeight}; }
    /// The visible screen.
    QRectF rect() const { return {origin(), actualSize()}; }
    QRectF safeRect() const { return rect().marginsRemoved(insets); }
};

} // namespace kormela
