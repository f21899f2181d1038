/// Booleans, numbers and texts by key that survive restarts.
#pragma once

#include "platform/File.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

namespace kormela {

class FileSystem;

class Preferences {
public:
    /// Stand-ins keep their state in stores of their own, under other file names.
    explicit Preferences(FileSystem& files, const QString& fileName = u"preferences.json"_qs);

    /// Undefined for a key that was never saved.
    QJsonValue value(const QString& key) const { return values_.value(key); }
    /// Whether the key holds anything but false.
    bool isSet(const QString& key) const;
    /// Stores the value and replaces the file atomically. An undefined value removes the key.
    bool save(const QString& key, const QJsonValue& value);

    QStringList keys() const { return values_.keys(); }
    /// Makes a key known. Older versions kept a table as JSON in a documents file named by its key; the key takes
    /// that value when there is one.
    void addKey(const QString& key);

private:
    FileSystem& files_;
    File file_;
    QJsonObject values_;
};

/// Set once the player has paid for the removal of ads.
inline const QString PREFERENCE_REMOVE_AD = u"isRemoveAd"_qs;

} // namespace kormela
