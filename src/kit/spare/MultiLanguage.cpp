/*
 * Puts the device's language before the last dot of a file name, and falls back to the plain name
 * when that variant is not found.
 */
#include "kit/spare/MultiLanguage.h"

#include "platform/Device.h"
#include "platform/LegacyFileSystem.h"

namespace kormela::spare {

QString MultiLanguage::getPathFile(const QString& name, Folder baseDir) const
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return name;
    const QString variant = name.first(dot) + u'-' + device_.info().language + name.sliced(dot) + u".clg"_qs;
    return files_.fileIsExists({variant, baseDir}) ? variant : name;
}

} // namespace kormela::spare
