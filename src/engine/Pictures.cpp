/*
 * Turns picture files into pixels ready for painting. open reads just the size and the time of
 * change, and pixelsOf later decodes, crops, scales, filters and tints, keeping the result under a
 * key made from the picture and the look. Each use stamps the entry with the current frame. trim
 * must run once at the end of a frame, since it both evicts by these stamps and starts the next
 * frame.
 */
#include "engine/Pictures.h"

#include "base/Overloaded.h"
#include "platform/FileSystem.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QImageReader>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace kormela::ui {
namespace {

// Needs 32 bits per pixel, which prepare ensures. scanLine detaches the image first, so pixels
// shared with another QImage stay as they are.
template <class Change>
void changePixels(QImage& image, Change change)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::transform(row, row + image.width(), row, change);
    }
}

void tint(QImage& image, const Color& color)
{
    changePixels(image, [&](QRgb pixel) {
        // The colours are premultiplied, so a factor above 1 could push a level past its alpha;
        // hence the clamp.
        const auto scaled = [](int level, double factor) { return qRound(level * std::clamp(factor, 0.0, 1.0)); };
        return qRgba(scaled(qRed(pixel), color.red), scaled(qGreen(pixel), color.green),
                     scaled(qBlue(pixel), color.blue), qAlpha(pixel));
    });
}

void applyDuotone(QImage& image, const Duotone& tones)
{
    changePixels(image, [&](QRgb pixel) {
        const int alpha = qAlpha(pixel);
        // Dividing by alpha undoes the premultiplication, and mixed applies it again. At alpha 128
        // and grey 64 the lightness is 0.5, so a range from black to white gives 64.
        const double lightness = alpha == 0 ? 0 : static_cast<double>(qGray(pixel)) / alpha;
        const auto mixed = [&](double dark, double light) { return qRound(alpha * std::lerp(dark, light, lightness)); };
        return qRgba(mixed(tones.dark.red, tones.light.red), mixed(tones.dark.green, tones.light.green),
                     mixed(tones.dark.blue, tones.light.blue), alpha);
    });
}

/// Averaging down and interpolating up, twice, is close to a Gaussian blur.
void applyBlur(QImage& image, double radiusPixels)
{
    const QSize size = image.size();
    for (const double factor : {radiusPixels, radiusPixels * 0.7}) {
        // At a width of 80 and a radius of 8 the two passes shrink to 10 and then 14 pixels. A
        // factor under 1 would enlarge, and a zero size would give a null image.
        const QSize small = (size / std::max(factor, 1.0)).expandedTo({1, 1});
        image = image.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
}

QByteArray keyOf(const Picture& picture, const Pictures::Look& look)
{
    QByteArray key = picture.path.toUtf8();
    const auto add = [&key](const auto&... values) {
        (key.append(reinterpret_cast<const char*>(&values), sizeof(values)), ...);
    };
    // The tint's alpha is fixed at 1 because it is not used, so looks that differ just there share
    // an entry.
    add(picture.version, picture.part, look.pixels, look.tint.withAlpha(1), look.filter.index());
    std::visit(
        Overloaded{[&](const Duotone& tones) { add(tones); }, [&](const Blur& blur) { add(blur); }, [](const auto&) {}},
        look.filter);
    return key;
}

} // namespace

Picture Pictures::open(const File& file)
{
    const bool isResource = file.base == Folder::Resource;
    if (const auto known = resources_.constFind(file.name); isResource && known != resources_.cend())
        return *known;

    Picture picture{.name = file.name, .path = files_.pathForFile(file).value_or(QString())};
    if (const QFileInfo info(picture.path); info.isFile()) {
        QImageReader reader(picture.path);
        reader.setDecideFormatFromContent(true);
        picture.version = info.lastModified().toMSecsSinceEpoch();
        picture.pixels = reader.size();
    }
    if (picture.isValid()) {
        // A resource of 400 by 200 pixels measures 100 by 50 units; in other files a pixel is a
        // unit.
        picture.naturalSize = QSizeF(picture.pixels) / (isResource ? RESOURCE_DENSITY : 1);
    } else {
        picture.naturalSize = {0, 0};
        complain(file.name);
    }
    if (isResource)
        resources_.insert(file.name, picture);
    return picture;
}

QImage Pictures::pixelsOf(const Picture& picture, const Look& look)
{
    if (!picture.isValid() || look.pixels.isEmpty())
        return {};
    const QByteArray key = keyOf(picture, look);
    auto entry = cache_.find(key);
    if (entry == cache_.end()) {
        // A picture that fails to decode is kept too, as a null image of 0 bytes, so it is not
        // read again while the entry lasts.
        entry = cache_.insert(key, {prepare(picture, look)});
        cachedBytes_ += entry->image.sizeInBytes();
    }
    entry->lastFrame = frame_;
    return entry->image;
}

void Pictures::trim(qsizetype budgetBytes)
{
    while (cachedBytes_ > budgetBytes) {
        const auto oldest = std::min_element(cache_.cbegin(), cache_.cend(),
                                             [](const Entry& a, const Entry& b) { return a.lastFrame < b.lastFrame; });
        if (oldest->lastFrame == frame_)
            break;
        cachedBytes_ -= oldest->image.sizeInBytes();
        cache_.erase(oldest);
    }
    ++frame_;
}

QImage Pictures::prepare(const Picture& picture, const Look& look)
{
    QImage image = picture.captured;
    if (image.isNull()) {
        QImageReader reader(picture.path);
        reader.setDecideFormatFromContent(true);
        image = reader.read();
    }
    if (image.isNull()) {
        complain(picture.name);
        return {};
    }

    // Cropping before scaling keeps neighbouring pixels out of the edges. The part (0.5, 0, 0.5,
    // 1) of a 64 by 32 image is the square from x = 32.
    if (picture.part != QRectF(0, 0, 1, 1))
        image = image.copy(QTransform::fromScale(image.width(), image.height()).mapRect(picture.part).toRect());
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image = image.scaled(look.pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // Runs after the scaling, so the blur radius is in target pixels: 4 units at 2 pixels per unit
    // are 8.
    std::visit(Overloaded{[](std::monostate) {},
                          [&](Greyscale) {
                              applyDuotone(image, {BLACK, WHITE});
                          },
                          [&](const Duotone& tones) { applyDuotone(image, tones); },
                          [&](const Blur& blur) { applyBlur(image, blur.radius * look.pixelsPerUnit); }},
               look.filter);
    if (look.tint.withAlpha(1) != WHITE)
        tint(image, look.tint);
    return image;
}

void Pictures::complain(const QString& name)
{
    if (complaints_.contains(name))
        return;
    complaints_.insert(name);
    qWarning().noquote() << "Cannot load the picture" << name;
}

} // namespace kormela::ui
