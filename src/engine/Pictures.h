/// Opens picture files and keeps their pixels, scaled and filtered for painting, in a bounded cache.
#pragma once

#include "base/Color.h"
#include "platform/File.h"

#include <QHash>
#include <QImage>
#include <QRectF>
#include <QSet>

#include <variant>

namespace kormela {
class FileSystem;
}

namespace kormela::ui {

/// Names pixels without holding them, so that thousands of tiles cost next to nothing.
struct Picture {
    /// The name that it was opened by.
    QString name;
    QString path;
    /// Tells a replaced file from its predecessor.
    qint64 version = 0;
    QSize pixels;
    /// In content units; empty for a missing or broken file.
    QSizeF naturalSize;
    /// The part that is shown, in fractions of the whole.
    QRectF part{0, 0, 1, 1};
    /// In place of a file, for a captured group.
    QImage captured;

    bool isValid() const { return !pixels.isEmpty(); }
};

struct Greyscale {};
struct Duotone {
    Color dark;
    Color light;
};
struct Blur {
    /// In content units.
    double radius = 4;
};
using Filter = std::variant<std::monostate, Greyscale, Duotone, Blur>;

class Pictures {
public:
    /// The build renders the resources with this many pixels per content unit.
    static constexpr double RESOURCE_DENSITY = 4;

    explicit Pictures(const FileSystem& files) : files_(files) {}

    /// A missing or broken file gives a picture that draws nothing, and one line in the log.
    Picture open(const File& file);

    struct Look {
        QSize pixels;
        /// Multiplies the colours; its alpha is not used.
        Color tint = WHITE;
        Filter filter;
        double pixelsPerUnit = 1;
    };
    /// Null when the picture cannot be decoded.
    QImage pixelsOf(const Picture& picture, const Look& look);

    /// Called after each frame: drops the least recently used pixels beyond the budget, but none of that frame.
    void trim(qsizetype budgetBytes);
    qsizetype cachedBytes() const { return cachedBytes_; }

private:
    struct Entry {
        QImage image;
        qint64 lastFrame = 0;
    };

    QImage prepare(const Picture& picture, const Look& look);
    void complain(const QString& name);

    const FileSystem& files_;
    QHash<QString, Picture> resources_;
    QHash<QByteArray, Entry> cache_;
    QSet<QString> complaints_;
    qsizetype cachedBytes_ = 0;
    qint64 frame_ = 0;
};

} // namespace kormela::ui
