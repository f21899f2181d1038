/*
 * Draws a simple square portrait whose background hue follows from the text that identifies the
 * person. Equal text gives an equal picture, so nothing has to be stored.
 */
#include "desktop/standins/Portrait.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>

namespace kormela {
namespace {

constexpr int SIDE = 100;
constexpr int HUES = 360;
constexpr QRectF HEAD(31, 18, 38, 42);
// Reaches from 65 down to 135, past the image's edge at 100, so only the upper half of the ellipse
// shows.
constexpr QRectF SHOULDERS(14, 65, 72, 70);

} // namespace

QByteArray drawPortrait(const QString& person, const QString& fileName)
{
    // The checksum does not vary between runs, as a seeded hash could. The remainder is a hue from
    // 0 to 359: 725 would give 5.
    const int hue = qChecksum(person.toUtf8()) % HUES;
    QImage image(SIDE, SIDE, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(hue, 140, 200));

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv(hue, 25, 255));
    painter.drawEllipse(HEAD);
    painter.drawEllipse(SHOULDERS);
    painter.end();

    QBuffer encoded;
    image.save(&encoded, fileName.endsWith(u".jpg") ? "JPEG" : "PNG");
    return encoded.data();
}

} // namespace kormela
