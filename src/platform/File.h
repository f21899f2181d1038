/// Names a file or folder the way a phone does: relative to one of a few base folders.
#pragma once

#include <QString>

namespace kormela {

enum class Folder {
    Documents,
    Caches,
    Temporary,
    /// The read-only files that ship with the game.
    Resource,
    /// What the platform keeps for the game, such as its preferences.
    ApplicationSupport,
};

struct File {
    QString name;
    Folder base = Folder::Documents;

    /// An entry of this folder.
    File operator/(const QString& entry) const
    {
        return {name.isEmpty() || name.endsWith(u'/') ? name + entry : name + u'/' + entry, base};
    }
    friend bool operator==(const File&, const File&) = default;
};

inline File resource(QString name)
{
    return {std::move(name), Folder::Resource};
}

} // namespace kormela
