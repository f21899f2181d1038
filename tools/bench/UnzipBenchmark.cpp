/// Unpacks a large series, against the `unzip` program on the same archive.
#include "base/Error.h"
#include "bench/Benchmark.h"
#include "desktop/BackgroundWork.h"
#include "desktop/DesktopZip.h"
#include "platform/EventLoop.h"
#include "platform/FileSystem.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <zip.h>

#include <algorithm>

namespace kormela::bench {
namespace {

constexpr int PUZZLES = 200;
constexpr int PICTURES_PER_PUZZLE = 4;
// A puzzle is one grid and four pictures, so the archive holds 1,000 files and unpacks to 30 MB.
constexpr qsizetype FILE_BYTES = 30'000;
constexpr int SAMPLES = 7;

const File ARCHIVE{u"series.zip"_qs, Folder::Temporary};
const File TARGET{u"unpacked"_qs};

/// The fewer the symbols, the better it compresses.
QByteArray noise(int symbols)
{
    // The default seed is fixed, so that each run packs the same bytes.
    QRandomGenerator random;
    QByteArray bytes(FILE_BYTES, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random.bounded(symbols)); });
    return bytes;
}

void pack(const QString& path)
{
    // libzip keeps the pointers it is given and reads the bytes when the archive is closed, so
    // both buffers have to live until then.
    const QByteArray grid = noise(16);
    const QByteArray picture = noise(256);
    zip_t* archive = zip_open(qPrintable(path), ZIP_CREATE, nullptr);
    const auto add = [&](const QString& name, const QByteArray& bytes) {
        zip_file_add(archive, qPrintable(name), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    };
    // An archive that could not be opened is null; the loop is then skipped and zip_close reports
    // the failure.
    for (int puzzle = 0; archive && puzzle < PUZZLES; ++puzzle) {
        add(u"series/%1/data.json"_qs.arg(puzzle), grid);
        for (int index = 0; index < PICTURES_PER_PUZZLE; ++index)
            add(u"series/%1/%2.png"_qs.arg(puzzle).arg(index), picture);
    }
    if (zip_close(archive) != 0)
        throw Error(u"cannot write the archive"_qs);
}

Measurement measure()
{
    const QTemporaryDir folder;
    FileSystem files(folder.path(), folder.path());
    const QString archive = files.pathForFile(ARCHIVE).value_or(QString());
    pack(archive);

    EventLoop loop;
    BackgroundWork work(1h);
    DesktopZip zip(loop, files, work);
    const auto ours = [&] {
        zip.uncompress({}, {ARCHIVE, TARGET}, {});
        // The unpacking runs in the background, so the time has to include the wait for its end.
        work.settle();
    };
    const auto theirs = [&] {
        QProcess::execute(u"unzip"_qs, {u"-q"_qs, archive, u"-d"_qs, files.pathForFile(TARGET).value_or(QString())});
    };
    const auto timeOf = [&](const std::function<void()>& unpack) {
        // Deleting stays outside the measured time. Without it, one unpacker would meet the files
        // that the other had left.
        files.deleteDir(TARGET);
        const double time = millisecondsOf(unpack);
        // The last puzzle, number 199, stands for the rest. An unpacker that failed would
        // otherwise win with a short time.
        if (files.readFile(TARGET / u"series/%1/data.json"_qs.arg(PUZZLES - 1)).size() != FILE_BYTES)
            throw Error(u"the archive was not unpacked"_qs);
        return time;
    };
    // In turns and the best of each, because whatever else uses the disk can double either time.
    Measurement best{.value = timeOf(ours), .baseline = timeOf(theirs)};
    // Starts at 1 because the first pair above is already a sample.
    for (int sample = 1; sample < SAMPLES; ++sample) {
        best.value = std::min(best.value, timeOf(ours));
        best.baseline = std::min(best.baseline, timeOf(theirs));
    }
    return best;
}

const Benchmark UNZIP("unzip", measure);

} // namespace
} // namespace kormela::bench
