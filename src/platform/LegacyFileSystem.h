/// The older file helpers, which the delete-issues overlay and the translations still use.
#pragma once

#include "platform/FileSystem.h"

#include <optional>

namespace kormela::legacy {

class FileSystem {
public:
    explicit FileSystem(kormela::FileSystem& files) : files_(files) {}

    static QString getPath(const QString& path) { return kormela::FileSystem::getPath(path); }
    bool fileIsExists(const File& file) const { return files_.fileIsExists(file); }
    QString getHashFile(const File& file) const { return files_.getHashFile(file); }
    QByteArray readFile(const File& file) const { return files_.readFile(file); }
    bool saveToFile(const File& file, const QByteArray& contents) { return files_.saveToFile(file, contents); }

    /// Removes a folder of the documents with everything in it, and logs each file.
    void deleteFolder(const QString& folder);
    /// Also true for a file, and for a path that cannot be examined.
    bool isFolderExists(const std::optional<File>& folder) const;
    /// Directly in the base folder.
    bool createFolder(const QString& name, Folder base = Folder::Documents);

private:
    kormela::FileSystem& files_;
};

/// Logs that it is deprecated. Unlike `fileIsExists`, it looks among the resources by default.
bool fileExists(const kormela::FileSystem& files, const QString& fileName, Folder baseDir = Folder::Resource);

} // namespace kormela::legacy
