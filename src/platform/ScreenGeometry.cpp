/*
 * Scales the content area by the smaller of the two ratios, so one side fits the screen exactly
 * and the other leaves two equal strips.
 */
#include "platform/ScreenGeometry.h"

#include "platform/Device.h"

#include <algorithm>

namespace kormela {

ScreenGeometry ScreenGeometry::of(const DeviceInfo& device)
{
    const QSize pixels = device.screenPixels;
    // For content of 320 by 480, 640 by 1136 pixels give min(2, 2.37) = 2, a visible height of 568
    // and an `originY` of -44.
    const double scale = std::min(pixels.width() / CONTENT_WIDTH, pixels.height() / CONTENT_HEIGHT);
    const QSizeF actual = QSizeF(pixels) / scale;
    return {.pixels = pixels,
            .pixelsPerUnit = scale,
            .originX = (CONTENT_WIDTH - actual.width()) / 2,
            .originY = (CONTENT_HEIGHT - actual.height()) / 2,
            .actualWidth = actual.width(),
            .actualHeight = actual.height(),
            .insets = device.safeAreaInsets / scale};
}

} // namespace kormela
