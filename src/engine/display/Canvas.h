/// The state of painting as it is handed down the display tree.
#pragma once

#include "base/Color.h"

#include <QColor>
#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace kormela::ui {

struct Canvas {
    QPainter& painter;
    /// From the present object's coordinates to pixels.
    QTransform transform;
    /// The pixels that are being repainted.
    QRect clip;
    double opacity = 1;

    /// Readies the painter for drawing in the object's coordinates.
    QPainter& local() const { return with(transform); }
    /// Readies the painter for drawing in pixels.
    QPainter& device() const { return with({}); }
    bool isUpright() const
    {
        return transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
    }

private:
    QPainter& with(const QTransform& mapping) const
    {
        painter.setTransform(mapping);
        painter.setOpacity(opacity);
        return painter;
    }
};

inline constexpr QPainter::RenderHints RENDER_HINTS =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

inline QColor toQColor(const Color& color)
{
    const auto bounded = [](double component) { return static_cast<float>(std::clamp(component, 0.0, 1.0)); };
    return QColor::fromRgbF(bounded(color.red), bounded(color.green), bounded(color.blue), bounded(color.alpha));
}

inline QImage transparentImage(QSize pixels)
{
    QImage image(pixels.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace kormela::ui
