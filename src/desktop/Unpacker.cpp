/*
 * Unpacks a zip archive in three stages: every entry is checked, then all are extracted into the
 * staging folder, and only then are they moved into the target. A failure in the first two stages
 * therefore leaves the target as it was. Errors travel as exceptions, and files already extracted
 * stay in the staging folder for the caller to deal with.
 */
#include "desktop/Unpacker.h"

#include "base/Constants.h"
#include "base/Error.h"
#include "platform/FileSystem.h"
#include "platform/NativePath.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

namespace kormela {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t BUFFER_SIZE = 64 * 1024;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

struct Entry {
    zip_uint64_t index;
    QString path;
    zip_uint64_t size;
    bool isFolder;
};

Archive openArchive(const QString& path)
{
    // The archive is only read, so `zip_discard` closes it with nothing to write back.
    Archive archive(zip_open(nativePath(path).c_str(), ZIP_RDONLY, nullptr), &zip_discard);
    if (!archive)
        throw Error(u"Not a readable zip archive"_qs);
    return archive;
}

bool isLink(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // For entries made on Unix the upper 16 bits hold the file mode: 0xA1FF0000 shifted by 16 is
    // 0xA1FF, octal 120777, a symbolic link. If the attributes cannot be read, the zeros stay and
    // the entry counts as no link.
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

std::vector<Entry> checkedEntries(zip_t* archive, const Unpacking& job)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count > MAX_ARCHIVE_ENTRIES)
        throw Error(u"The archive has too many entries"_qs);

    std::vector<Entry> entries;
    // A budget that shrinks cannot overflow as a sum of announced sizes could. From 1 GiB, an
    // entry of 700 MiB leaves 324 MiB, and a following one of 400 MiB is refused before anything
    // is subtracted.
    quint64 bytesLeft = MAX_UNPACKED_BYTES;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t details;
        if (zip_stat_index(archive, index, 0, &details) != 0)
            throw Error(QString::fromUtf8(zip_strerror(archive)));
        const QString name = QString::fromUtf8(details.name);
        const QString path = QDir::cleanPath(name);
        if (name == u"./")
            continue;
        // Confinement is tested on the raw name, because `cleanPath` folds "a/../b" into "b" and
        // would hide the step upwards. `isAllowed` sees the cleaned path, and an empty `isAllowed`
        // permits every path.
        if (!FileSystem::isConfined(name) || isLink(archive, index) || (job.isAllowed && !job.isAllowed(path)))
            throw Error(u"The entry %1 is not allowed"_qs.arg(name));
        if (details.size > bytesLeft)
            throw Error(u"The archive unpacks to too many bytes"_qs);
        bytesLeft -= details.size;
        // The raw name tells a folder by its final slash, which `cleanPath` strips.
        entries.push_back({details.index, path, details.size, name.endsWith(u'/')});
    }
    return entries;
}

void extract(zip_t* archive, const Entry& entry, const QString& path, std::vector<char>& buffer,
             const std::stop_token& stop)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> input(zip_fopen_index(archive, entry.index, 0),
                                                                   &zip_fclose);
    const auto failure = [&](const QString& reason) { return Error(u"%1: %2"_qs.arg(entry.path, reason)); };
    if (!input)
        throw failure(QString::fromUtf8(zip_strerror(archive)));
    QFile output(path);
    // Without a buffer a full disk shows up in `write`, not in a later flush whose failure would
    // go unnoticed.
    if (!output.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw failure(output.errorString());

    zip_uint64_t total = 0;
    // The read that finds the end is the one that verifies the checksum.
    while (const zip_int64_t length = zip_fread(input.get(), buffer.data(), buffer.size())) {
        // Looked at once per read, so a stop takes effect within one buffer of data.
        if (stop.stop_requested())
            throw failure(u"cancelled"_qs);
        if (length < 0)
            throw failure(QString::fromUtf8(zip_file_strerror(input.get())));
        total += length;
        // The budget was charged with the announced size, so an entry that yields more must not go
        // on writing.
        if (total > entry.size)
            throw failure(u"longer than announced"_qs);
        if (output.write(buffer.data(), length) != length)
            throw failure(output.errorString());
    }
}

/// A new folder appears in one step. In one that exists the grid file comes last, since it marks a puzzle as present.
void moveInto(const fs::path& source, const fs::path& target)
{
    static const fs::path gridFile = nativePath(SCANWORD_DATA_NAME);

    // The listing is complete before the first rename, since the renames change the folder being
    // listed.
    std::vector<fs::directory_entry> entries(fs::directory_iterator(source), {});
    std::ranges::partition(entries, [](const auto& entry) { return entry.path().filename() != gridFile; });
    for (const fs::directory_entry& entry : entries) {
        const fs::path place = target / entry.path().filename();
        // `symlink_status` looks at the link itself, so a link found in this place is not taken
        // for a folder and nothing is moved through it. Where a real folder exists the contents
        // are merged; otherwise the entry is renamed as a whole.
        if (entry.is_directory() && fs::is_directory(fs::symlink_status(place)))
            moveInto(entry.path(), place);
        else
            fs::rename(entry.path(), place);
    }
}

} // namespace

void unpack(const Unpacking& job, const std::stop_token& stop)
{
    const Archive archive = openArchive(job.archive);
    std::vector<char> buffer(BUFFER_SIZE);
    QString lastFolder;
    for (const Entry& entry : checkedEntries(archive.get(), job)) {
        const QString path = job.staging + u'/' + entry.path;
        // Parents are created for files too, since an archive need not list its folders.
        // Remembering the last one spares repeated calls: "a/1", "a/2", "b/1" create "a" once and
        // then "b".
        if (const QString folder = entry.isFolder ? path : FileSystem::getPath(path); folder != lastFolder) {
            fs::create_directories(nativePath(folder));
            lastFolder = folder;
        }
        if (!entry.isFolder)
            extract(archive.get(), entry, path, buffer, stop);
    }
    // From here on a stop request is no longer looked at, so a move that has begun is not cut
    // short by one.
    fs::create_directories(nativePath(job.target));
    moveInto(nativePath(job.staging), nativePath(job.target));
}

} // namespace kormela
