/*
 * Keeps older file helpers working on top of `kormela::FileSystem`, which resolves and checks the
 * names. What differs is done here: deleting a tree with a log line for each entry that is not a
 * folder, and looser or narrower folder checks.
 */
#include "platform/LegacyFileSystem.h"

#include "base/Error.h"
#include "platform/NativePath.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace kormela::legacy {
namespace {

void removeTree(const QFileInfo& entry)
{
    // A link to a folder is removed as an entry, and what it points to stays.
    if (entry.isDir() && !entry.isSymLink()) {
        const QDir folder(entry.filePath());
        for (const QFileInfo& inner :
             folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            removeTree(inner);
        QDir().rmdir(folder.path());
    } else if (QFile file(entry.filePath()); file.remove()) {
        qInfo().noquote() << "file" << entry.fileName() << "removed";
    } else {
        qWarning().noquote() << "file" << entry.fileName() << "does not exist" << file.errorString();
    }
}

} // namespace

void FileSystem::deleteFolder(const QString& folder)
{
    // The second test keeps a plain file of that name from being removed.
    if (const auto path = files_.writablePath({folder}); path && files_.isExistsDir({folder}))
        removeTree(QFileInfo(*path));
}

bool FileSystem::isFolderExists(const std::optional<File>& folder) const
{
    const auto path = folder ? files_.pathForFile(*folder) : std::nullopt;
    if (!path)
        return false;
    std::error_code error;
    // When access is denied, `exists` is false but the error is not the one for a missing entry,
    // so the answer is true.
    return std::filesystem::exists(std::filesystem::status(nativePath(*path), error)) ||
           error != std::errc::no_such_file_or_directory;
}

bool FileSystem::createFolder(const QString& name, Folder base)
{
    const auto path = files_.writablePath({name, base});
    // Makes one level only: "a/b" fails without "a", and so does a folder that already exists.
    return path && QDir().mkdir(*path);
}

bool fileExists(const kormela::FileSystem& files, const QString& fileName, Folder baseDir)
{
    qWarning("fileExists is deprecated; use FileSystem::fileIsExists");
    if (fileName.isEmpty())
        throw Error(u"fileName is missing"_qs);
    return files.fileIsExists({fileName, baseDir});
}

} // namespace kormela::legacy
