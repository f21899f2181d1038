/*
 * Unpacks small archives written with libzip and checks that an archive either arrives whole or
 * leaves nothing behind. pack() writes the archive to its fixed place, where unpacks() finds it; a
 * test that needs damage changes the bytes in between and saves them back. The work runs in the
 * background, so unpacks() settles it before reading the result. Tests that end in
 * nothingWasLeft() must not have put files of their own into the documents folder.
 */
#include "desktop/DesktopZip.h"

#include "desktop/BackgroundWork.h"
#include "support/FullDisk.h"
#include "support/TestPlatform.h"

#include <QDir>
#include <QtEndian>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <zip.h>

#include <latch>

namespace kormela {
namespace {

const File ARCHIVE{u"series.zip"_qs, Folder::Temporary};

struct Entry {
    const char* name;
    QByteArray contents;
    mode_t mode = S_IFREG;
};

struct DesktopZipTest : testing::Test, TestPlatform {
    /// Without compression, so that a test can find the contents and damage them.
    QByteArray pack(const std::vector<Entry>& entries)
    {
        // libzip does not copy the contents but reads them when the archive is closed, so the
        // entries must live until then.
        zip_t* archive = zip_open(qPrintable(*files.pathForFile(ARCHIVE)), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, contents, mode] : entries) {
            const auto index =
                zip_file_add(archive, name, zip_source_buffer(archive, contents.data(), contents.size(), 0), 0);
            zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
            // The upper half of the attributes holds the Unix mode, which is how an entry can pose
            // as a symbolic link.
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, mode << 16);
        }
        zip_close(archive);
        return files.readFile(ARCHIVE);
    }

    bool unpacks()
    {
        std::optional<UnzipResult> result;
        // Refuses one name, so that a test can reach it by a roundabout spelling.
        zip.uncompress(owner, {ARCHIVE, {}, [](const QString& entry) { return entry != u"config.json"; }},
                       [&](const UnzipResult& ended) { result = ended; });
        work.settle();
        return !result.value().isError;
    }

    bool nothingWasLeft() const
    {
        // Looks only into the working folder, since the archive itself also lies in the temporary
        // one.
        return QDir(files.folderPath(Folder::Documents)).isEmpty() &&
               QDir(files.folderPath(Folder::Temporary) + u"/unpacking"_qs).isEmpty();
    }

    BackgroundWork work{60s};
    DesktopZip zip{loop, files, work};
};

TEST_F(DesktopZipTest, ReplacesFilesAndKeepsThePlayersSave)
{
    files.createFolder({u"s/1"_qs});
    files.saveToFile({u"s/1/data.json"_qs}, "old");
    files.saveToFile({u"s/1/save_v2"_qs}, "save");
    pack({{"s/", ""}, {"s/1/data.json", "new"}, {"./s/2/кот.png", "cat"}});
    ASSERT_TRUE(unpacks());
    EXPECT_EQ(files.readFile({u"s/1/data.json"_qs}), "new");
    EXPECT_EQ(files.readFile({u"s/1/save_v2"_qs}), "save");
    EXPECT_EQ(files.readFile({u"s/2/кот.png"_qs}), "cat");
}

TEST_F(DesktopZipTest, GridFileWaitsForItsPictures)
{
    // A folder in the place of one picture stops the unpacking halfway.
    files.createFolder({u"1/e.png/in"_qs});
    // The grid comes first in the archive, yet it must be missing after the picture fails: a grid
    // on the device means that its pictures are there.
    pack({{"1/data.json", "grid"}, {"1/e.png", "picture"}});
    EXPECT_FALSE(unpacks());
    EXPECT_FALSE(files.fileIsExists({u"1/data.json"_qs}));
}

TEST_F(DesktopZipTest, OneHostileEntryFailsTheWholeArchive)
{
    for (const Entry& hostile :
         std::vector<Entry>{{"../x"}, {"a/../../x"}, {"/x"}, {"a\\x"}, {".//config.json"}, {"link", "/", S_IFLNK}}) {
        // A good entry goes first, so the bad one has to stop what was already acceptable.
        pack({{"1/data.json", "grid"}, hostile});
        EXPECT_FALSE(unpacks()) << hostile.name;
        EXPECT_TRUE(nothingWasLeft()) << hostile.name;
    }
}

TEST_F(DesktopZipTest, DamageBombsAndAFullDiskLeaveNothing)
{
    const QByteArray whole = pack({{"1/data.json", "grid"}, {"1/a.png", "a long picture"}});
    const bool unpacksOnFullDisk = (FullDisk(8), unpacks());
    EXPECT_FALSE(unpacksOnFullDisk);

    const auto announcing = [&](quint32 size) {
        constexpr int SIZE_OFFSET = 24;
        QByteArray bytes = whole;
        // Changes the uncompressed size in the last directory record, that of the picture. Its 14
        // bytes are then announced as far too many or as just 1.
        qToLittleEndian(size, bytes.data() + bytes.lastIndexOf("PK\1\2") + SIZE_OFFSET);
        return bytes;
    };
    for (const QByteArray& bytes :
         {QByteArray("<html>"), QByteArray(), whole.chopped(30), QByteArray(whole).replace("long", "torn"),
          announcing(2'000'000'000), announcing(1)}) {
        files.saveToFile(ARCHIVE, bytes);
        EXPECT_FALSE(unpacks()) << bytes.toHex().constData();
        EXPECT_TRUE(nothingWasLeft());
    }
}

TEST_F(DesktopZipTest, CancellingStopsTheWorkAndTheCallback)
{
    pack({{"1/data.json", "grid"}});
    std::latch cancelled(1);
    const auto waitForCancel = [&](const QString&) {
        // Holds the background work inside the filter until cancel() has been called, so the
        // cancelling surely comes before the end.
        cancelled.wait();
        return true;
    };
    zip.uncompress(owner, {ARCHIVE, {}, waitForCancel}, [](const UnzipResult&) { ADD_FAILURE(); }).cancel();
    cancelled.count_down();
    work.settle();
    EXPECT_TRUE(nothingWasLeft());

    // The temporary owner is gone at the end of this statement, so its callback must stay silent.
    zip.uncompress(Owner(), {ARCHIVE}, [](const UnzipResult&) { ADD_FAILURE(); });
    work.settle();
    DesktopZip(loop, files, work).uncompress(owner, {ARCHIVE}, [](const UnzipResult&) { ADD_FAILURE(); });
    // Gives a callback that was already queued the chance to run, which would fail the test.
    QCoreApplication::processEvents();
}

} // namespace
} // namespace kormela
