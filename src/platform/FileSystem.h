/// Files and folders below the base folders. No name, wherever it came from, can reach outside its base.
#pragma once

#include "platform/File.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace kormela {

/// An operation on a name that is refused behaves as if the file could not be opened.
class FileSystem {
public:
    enum class CopyResult { NoSource, TargetExists, Failed, Copied };

    /// The writable base folders are created below `dataFolder`.
    FileSystem(const QString& dataFolder, const QString& resourceFolder);

    /// False for an absolute path, a path with a ".." step, and a name with a backslash or a null character.
    static bool isConfined(const QString& name);
    /// True for a confined name of one step, such as an id that is to become a file name.
    static bool isPlainName(const QString& name);
    static QString getFileNameFromUrl(const QString& url);
    /// The path up to its last separator; empty when it has none.
    static QString getPath(const QString& path);

    QString folderPath(Folder base) const;
    /// The full path; nothing for a name that is not confined.
    std::optional<QString> pathForFile(const File& file) const;
    /// The same, and nothing for a resource or a base folder itself.
    std::optional<QString> writablePath(const File& file) const;

    bool fileIsExists(const File& file) const;
    /// Whether the base folder itself has an entry of exactly that name. Raises `Error` when it cannot be listed.
    bool search(const QString& name, Folder base = Folder::Documents) const;
    bool isExistsDir(const File& folder) const;
    /// The names of the files directly inside a folder, sorted.
    QStringList listFiles(const File& folder) const;

    /// Empty when the file cannot be read.
    QByteArray readFile(const File& file) const;
    QString getHashFile(const File& file) const;

    /// Replaces the file atomically, readable by its owner only. The folder must exist.
    bool saveToFile(const File& file, const QByteArray& contents);
    bool writeToFile(const File& file, const QByteArray& contents) { return saveToFile(file, contents); }
    bool appendToFile(const File& file, const QByteArray& contents);
    /// Creates missing parents too.
    bool createFolder(const File& folder);
    /// Puts `source` in the place of `target` in one step.
    bool moveFile(const File& source, const File& target);
    CopyResult copyFile(const File& source, const File& target, bool overwrite = false);
    void copyDir(const File& source, const File& target, bool overwrite = false);

    // None of these touches a folder that is a base folder itself.
    bool removeFile(const File& file);
    /// Removes the files directly inside the folder; the folder stays.
    void deleteFolder(const File& folder);
    /// Removes the folder with everything below it.
    void deleteDir(const File& folder);
    /// Removes the files of that name ("*": all) below the folder, and every folder that is empty afterwards.
    void deleteAll(const File& folder, const QString& name);

private:
    QString dataFolder_;
    QString resourceFolder_;
};

} // namespace kormela
