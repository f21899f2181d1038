/*
 * Keeps the whole table in memory, read once at construction, and writes all of it out on each
 * `save`.
 */
#include "platform/Preferences.h"

#include "base/Json.h"
#include "platform/FileSystem.h"

namespace kormela {

Preferences::Preferences(FileSystem& files, const QString& fileName)
    : files_(files), file_{fileName, Folder::ApplicationSupport},
      values_(json::decode(files.readFile(file_)).toObject())
{}

bool Preferences::isSet(const QString& key) const
{
    const QJsonValue stored = value(key);
    // The default of true makes a number or text count as set, even 0 or an empty text.
    return !stored.isUndefined() && !stored.isNull() && stored.toBool(true);
}

bool Preferences::save(const QString& key, const QJsonValue& value)
{
    values_.insert(key, value);
    return files_.saveToFile(file_, json::encodeIndented(values_));
}

void Preferences::addKey(const QString& key)
{
    if (values_.contains(key))
        return;
    const QJsonValue older = json::decode(files_.readFile({key}));
    // Null keeps the key listed in `keys`, where inserting undefined would remove it.
    values_.insert(key, older.isUndefined() ? QJsonValue() : older);
}

} // namespace kormela
