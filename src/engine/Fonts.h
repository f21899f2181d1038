/// Turns the names of font files into fonts.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>

namespace kormela {
class FileSystem;
}

namespace kormela::ui {

inline const QString SYSTEM_FONT = u"system"_qs;
inline const QString SYSTEM_FONT_BOLD = u"system-Bold"_qs;

class Fonts {
public:
    explicit Fonts(const FileSystem& files) : files_(files) {}

    /// The font of that resource file. PT Sans stands in when there is none, bold when the name says "Bold".
    QFont font(const QString& name, int pixelSize);

private:
    QFont load(const QString& name) const;

    const FileSystem& files_;
    QHash<QString, QFont> fonts_;
};

} // namespace kormela::ui
