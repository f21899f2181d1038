/*
 * Turns a base folder and a relative name into a real path and works on what lies there. Names
 * pass through `pathForFile`, which refuses those that are not confined; writing, moving and
 * removing go through `writablePath`, which also refuses resources and the base folders
 * themselves. The recursive operations build a new `File` for each entry, so the same checks apply
 * at every level. The only state is the two folder paths, fixed at construction.
 */
#include "platform/FileSystem.h"

#include "base/Error.h"
#include "platform/NativePath.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace kormela {
namespace {

constexpr QDir::Filters FILES = QDir::Files | QDir::Hidden | QDir::System;
// Leaving out symbolic links keeps `copyDir` and `deleteAll` from following one out of the tree or
// round in a circle.
constexpr QDir::Filters FOLDERS = QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks;
constexpr QFile::Permissions OWNER_ONLY = QFile::ReadOwner | QFile::WriteOwner;

// A backslash counts only in a path without any slash. Answers -1 when there is neither.
qsizetype lastSeparator(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash >= 0 ? slash : path.lastIndexOf(u'\\');
}

} // namespace

// Absolute paths keep the folders in place if the working directory changes later. They also hold
// no redundant steps, which the comparison in `writablePath` relies on.
FileSystem::FileSystem(const QString& dataFolder, const QString& resourceFolder)
    : dataFolder_(QDir(dataFolder).absolutePath()), resourceFolder_(QDir(resourceFolder).absolutePath())
{
    for (const Folder base : {Folder::Documents, Folder::Caches, Folder::Temporary, Folder::ApplicationSupport})
        if (!QDir().mkpath(folderPath(base)))
            throw Error(u"cannot create the folder %1"_qs.arg(folderPath(base)));
}

bool FileSystem::isConfined(const QString& name)
{
    // Whole steps are compared, so "a/../b" is refused while "a..b" passes.
    return !name.startsWith(u'/') && !name.contains(u'\\') && !name.contains(QChar::Null) &&
           !name.split(u'/').contains(u".."_qs);
}

bool FileSystem::isPlainName(const QString& name)
{
    return !name.isEmpty() && name != u"." && !name.contains(u'/') && isConfined(name);
}

QString FileSystem::getFileNameFromUrl(const QString& url)
{
    // Without a separator this is sliced(-1 + 1), the whole text.
    return url.sliced(lastSeparator(url) + 1);
}

QString FileSystem::getPath(const QString& path)
{
    return path.first(std::max<qsizetype>(lastSeparator(path), 0));
}

QString FileSystem::folderPath(Folder base) const
{
    switch (base) {
    case Folder::Documents:
        return dataFolder_ + u"/documents"_qs;
    case Folder::Caches:
        return dataFolder_ + u"/caches"_qs;
    case Folder::Temporary:
        return dataFolder_ + u"/temporary"_qs;
    case Folder::ApplicationSupport:
        return dataFolder_ + u"/support"_qs;
    case Folder::Resource:
        break;
    }
    return resourceFolder_;
}

std::optional<QString> FileSystem::pathForFile(const File& file) const
{
    if (!isConfined(file.name))
        return std::nullopt;
    return QDir::cleanPath(folderPath(file.base) + u'/' + file.name);
}

std::optional<QString> FileSystem::writablePath(const File& file) const
{
    auto path = pathForFile(file);
    // Names such as "" and "." are confined but clean to the base folder's own path, so they are
    // caught here, after cleaning, and not by their spelling.
    if (file.base == Folder::Resource || path == folderPath(file.base))
        return std::nullopt;
    return path;
}

bool FileSystem::fileIsExists(const File& file) const
{
    // A refused name becomes an empty path, which is no file.
    const QFileInfo info(pathForFile(file).value_or(QString()));
    return info.isFile() && info.isReadable();
}

bool FileSystem::search(const QString& name, Folder base) const
{
    const QDir folder(folderPath(base));
    if (!folder.exists())
        throw Error(u"cannot open %1: No such file or directory"_qs.arg(folder.path()));
    if (!folder.isReadable())
        throw Error(u"cannot open %1: Permission denied"_qs.arg(folder.path()));
    return isPlainName(name) && folder.exists(name);
}

bool FileSystem::isExistsDir(const File& folder) const
{
    const QFileInfo info(pathForFile(folder).value_or(QString()));
    // A folder must be executable to be entered, so one that cannot be entered counts as missing.
    return info.isDir() && info.isExecutable();
}

QStringList FileSystem::listFiles(const File& folder) const
{
    const auto path = pathForFile(folder);
    return path ? QDir(*path).entryList(FILES, QDir::Name) : QStringList();
}

QByteArray FileSystem::readFile(const File& file) const
{
    const auto path = pathForFile(file);
    if (!path)
        return {};
    QFile input(*path);
    return input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray();
}

QString FileSystem::getHashFile(const File& file) const
{
    // A file that cannot be read gives the hash of empty contents, not an empty text.
    return QString::fromLatin1(QCryptographicHash::hash(readFile(file), QCryptographicHash::Md5).toHex());
}

bool FileSystem::saveToFile(const File& file, const QByteArray& contents)
{
    const auto path = writablePath(file);
    if (!path)
        return false;
    // Unbuffered, so that a full disk shows in the result of the write and not only when the file is closed.
    QSaveFile output(*path);
    // The permissions are set before any contents are written. A step that fails skips `commit`,
    // so the temporary file is dropped and the earlier file stays.
    return output.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && output.setPermissions(OWNER_ONLY) &&
           output.write(contents) == contents.size() && output.commit();
}

bool FileSystem::appendToFile(const File& file, const QByteArray& contents)
{
    const auto path = writablePath(file);
    if (!path)
        return false;
    QFile output(*path);
    // The permissions apply only when opening creates the file; an existing one keeps its own.
    return output.open(QIODevice::Append | QIODevice::Unbuffered, OWNER_ONLY) &&
           output.write(contents) == contents.size();
}

bool FileSystem::createFolder(const File& folder)
{
    const auto path = pathForFile(folder);
    // Uses `pathForFile` because a base folder is a valid argument here: `copyDir` may have one as
    // its target.
    return path && folder.base != Folder::Resource && QDir().mkpath(*path);
}

bool FileSystem::moveFile(const File& source, const File& target)
{
    const auto from = writablePath(source);
    const auto to = writablePath(target);
    if (!from || !to)
        return false;
    // QFile::rename refuses to replace a file, and removing it first would leave a moment without either.
    std::error_code error;
    std::filesystem::rename(nativePath(*from), nativePath(*to), error);
    return !error;
}

FileSystem::CopyResult FileSystem::copyFile(const File& source, const File& target, bool overwrite)
{
    const auto fail = [](const char* message) {
        qWarning("%s", message);
        return CopyResult::Failed;
    };

    QFile input(pathForFile(source).value_or(QString()));
    // The order of the checks decides the answer: a missing source is reported even when the
    // target exists as well.
    if (!fileIsExists(source) || !input.open(QIODevice::ReadOnly))
        return CopyResult::NoSource;
    if (!overwrite && fileIsExists(target))
        return CopyResult::TargetExists;
    // For a target such as "x.txt" `getPath` is empty, which names the base folder itself.
    if (!writablePath(target) || !isExistsDir({getPath(target.name), target.base}))
        return fail("writeFileName open error!");
    // The source is read to its end before the target is touched, so a read error leaves the
    // target as it was.
    const QByteArray contents = input.readAll();
    if (input.error() != QFile::NoError)
        return fail("read error!");
    return saveToFile(target, contents) ? CopyResult::Copied : fail("write error!");
}

void FileSystem::copyDir(const File& source, const File& target, bool overwrite)
{
    const auto path = pathForFile(source);
    if (!path)
        return;
    // Listed before the target is created. Copying "a" into a new "a/b" would otherwise find "b"
    // among the subfolders and copy it into itself.
    const QStringList folders = QDir(*path).entryList(FOLDERS);
    if (!createFolder(target))
        return;
    for (const QString& name : folders)
        copyDir(source / name, target / name, overwrite);
    // The results are ignored, so a file that cannot be copied does not stop the others.
    for (const QString& name : listFiles(source))
        copyFile(source / name, target / name, overwrite);
}

bool FileSystem::removeFile(const File& file)
{
    const auto path = writablePath(file);
    return path && QFile::remove(*path);
}

void FileSystem::deleteFolder(const File& folder)
{
    // Needed although `removeFile` checks too: the files inside a base folder are writable, and
    // only this test protects them when the folder is the base itself.
    if (!writablePath(folder))
        return;
    for (const QString& name : listFiles(folder))
        removeFile(folder / name);
}

void FileSystem::deleteDir(const File& folder)
{
    if (const auto path = writablePath(folder))
        QDir(*path).removeRecursively();
}

void FileSystem::deleteAll(const File& folder, const QString& name)
{
    const auto path = writablePath(folder);
    if (!path)
        return;
    for (const QString& inner : QDir(*path).entryList(FOLDERS))
        deleteAll(folder / inner, name);
    for (const QString& file : listFiles(folder))
        if (name == u"*" || name == file)
            removeFile(folder / file);
    // Only an empty folder can be removed this way, so one that still holds other files stays.
    // Subfolders are handled first, which lets a parent that held nothing else go as well.
    QDir().rmdir(*path);
}

} // namespace kormela
