/*
 * Loads a font on its first use, keeps it by name and returns copies set to the size asked for.
 */
#include "engine/Fonts.h"

#include "platform/FileSystem.h"

#include <QFontDatabase>

namespace kormela::ui {

QFont Fonts::font(const QString& name, int pixelSize)
{
    if (!fonts_.contains(name))
        fonts_.insert(name, load(name));
    QFont font = fonts_.value(name);
    // QFont accepts only sizes above zero.
    font.setPixelSize(std::max(pixelSize, 1));
    return font;
}

QFont Fonts::load(const QString& name) const
{
    QString family = u"PT Sans"_qs;
    if (files_.fileIsExists(resource(name))) {
        const int id = QFontDatabase::addApplicationFontFromData(files_.readFile(resource(name)));
        // A file that cannot be registered gives id -1 and no families, so PT Sans remains.
        family = QFontDatabase::applicationFontFamilies(id).value(0, family);
    }
    QFont font(family);
    font.setBold(name.contains(u"Bold"));
    // A text is laid out once and then painted at any scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace kormela::ui
