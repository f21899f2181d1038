/*
 * Checks the file layer on real temporary folders: names stay within their base, saves are whole
 * or absent, and deletions and copies touch just what they should. Most tests build a small tree
 * with create, act on it and compare the result with tree(). The older helpers wrap the same file
 * system, so both work on the same documents and their differences can be compared directly.
 */
#include "platform/FileSystem.h"

#include "platform/LegacyFileSystem.h"
#include "platform/TableFile.h"
#include "support/CapturedLog.h"
#include "support/FullDisk.h"
#include "support/TestPlatform.h"

#include <QDirIterator>
#include <QFile>

#include <gmock/gmock.h>

namespace kormela {
namespace {

using testing::ElementsAre;

struct FileSystemTest : testing::Test, TestPlatform {
    /// Each file holds its own name.
    void create(const QStringList& names)
    {
        for (const QString& name : names) {
            // The folder has to exist first, as saving is given a full path. On failure the ASSERT
            // below leaves this helper alone; the calling test runs on.
            files.createFolder({FileSystem::getPath(name)});
            ASSERT_TRUE(files.saveToFile({name}, name.toUtf8()));
        }
    }

    /// Every file and folder among the documents.
    QStringList tree() const
    {
        const QDir root(files.folderPath(Folder::Documents));
        QStringList names;
        // Hidden entries are included, so a leftover temporary file would be seen. Links are
        // listed but not entered.
        for (QDirIterator walk(root.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                               QDirIterator::Subdirectories);
             walk.hasNext();)
            names << root.relativeFilePath(walk.next());
        // The iterator promises no order, so sorting is what makes the comparison stable.
        names.sort();
        return names;
    }

    legacy::FileSystem older{files};
};

TEST_F(FileSystemTest, NoNameLeavesItsBase)
{
    create({u"secret"_qs});
    // Each name would reach the file among the documents from the caches folder: by climbing,
    // through a subfolder, with backslashes, or as a full path.
    for (const QString& name : {u"../documents/secret"_qs, u"a/../../documents/secret"_qs, u"..\\documents\\secret"_qs,
                                *files.pathForFile({u"secret"_qs})}) {
        const File file{name, Folder::Caches};
        EXPECT_EQ(files.readFile(file), "") << name;
        // Any success makes the whole expression true and fails the check.
        EXPECT_FALSE(files.saveToFile(file, "x") || files.appendToFile(file, "x") || files.removeFile(file) ||
                     files.moveFile(file, {u"moved"_qs}) || files.createFolder(file))
            << name;
    }
    EXPECT_EQ(files.readFile({u"secret"_qs}), "secret");
    EXPECT_FALSE(files.saveToFile(resource(u"new"_qs), "x"));
}

TEST_F(FileSystemTest, NothingDeletesABaseFolderOrFollowsALink)
{
    create({u"config.json"_qs, u"a/b"_qs});
    // These names come down to the base folder itself or to its parent, so each deletion must
    // leave everything in place.
    for (const QString& name : {u""_qs, u"."_qs, u"./"_qs, u"/"_qs, u"a/.."_qs, u".."_qs}) {
        files.deleteFolder({name});
        files.deleteDir({name});
        files.deleteAll({name}, u"*"_qs);
        older.deleteFolder(name);
    }
    // One folder with a link to "a" for each way of deleting. The link may go, but "a/b" behind it
    // has to remain; "y" keeps its link because the name doesn't match "b".
    for (const QString& name : {u"x"_qs, u"y"_qs, u"z"_qs}) {
        files.createFolder({name});
        QFile::link(u"../a"_qs, *files.pathForFile({name + u"/link"_qs}));
    }
    files.deleteDir({u"x"_qs});
    files.deleteAll({u"y"_qs}, u"b"_qs);
    older.deleteFolder(u"z"_qs);
    EXPECT_THAT(tree(), ElementsAre("a", "a/b", "config.json", "y", "y/link"));
}

TEST_F(FileSystemTest, SavingIsAllOrNothingAndForTheOwnerOnly)
{
    create({u"save"_qs});
    const QString path = *files.pathForFile({u"save"_qs});
    for (const rlim_t room : {0, 1, 99}) {
        // The FullDisk object lives until the end of this full expression, so the limit covers the
        // save and is lifted before the checks. Each limit is below the 100 bytes to be written.
        const bool isSaved = (FullDisk(room), files.saveToFile({u"save"_qs}, QByteArray(100, 'x')));
        EXPECT_FALSE(isSaved);
        EXPECT_EQ(files.readFile({u"save"_qs}), "save");
    }
    // A failed save leaves no temporary file behind.
    EXPECT_THAT(tree(), ElementsAre("save"));

    // Widens the permissions on purpose, to see that writing narrows them to the owner again.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOther);
    EXPECT_TRUE(files.writeToFile({u"save"_qs}, "a") && files.appendToFile({u"save"_qs}, "bc"));
    // This is the well-known MD5 of "abc", the "a" written and the "bc" appended.
    EXPECT_EQ(files.getHashFile({u"save"_qs}), u"900150983cd24fb0d6963f7d28e17f72"_qs);
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(FileSystemTest, EachDeletionTakesOnlyItsShare)
{
    create({u"a/x"_qs, u"a/in/x"_qs, u"b/x"_qs, u"b/gone/x"_qs, u"b/kept/y"_qs, u"c/x"_qs, u"d/in/x"_qs});
    // Removes the files directly inside "a" but neither the folder nor its subfolders.
    files.deleteFolder({u"a"_qs});
    // Removes files of that name at any depth, and "b/gone", which becomes empty by it; "b/kept"
    // still holds a file. With "*" the folder itself goes too.
    files.deleteAll({u"b"_qs}, u"x"_qs);
    files.deleteAll({u"c"_qs}, u"*"_qs);
    files.deleteDir({u"d"_qs});
    EXPECT_THAT(tree(), ElementsAre("a", "a/in", "a/in/x", "b", "b/kept", "b/kept/y"));
}

TEST_F(FileSystemTest, CopyingOverwritesOnlyWhenAsked)
{
    using enum FileSystem::CopyResult;
    create({u"a/x"_qs, u"a/in/y"_qs, u"b/x"_qs});
    EXPECT_EQ(files.copyFile({u"none"_qs}, {u"b/x"_qs}), NoSource);
    EXPECT_EQ(files.copyFile({u"a/x"_qs}, {u"b/x"_qs}), TargetExists);
    // The target's folder doesn't exist, and copying doesn't create it.
    EXPECT_EQ(files.copyFile({u"a/x"_qs}, {u"none/x"_qs}), Failed);
    // Without the last argument existing files stay and missing ones are filled in, subfolders
    // included.
    files.copyDir({u"a"_qs}, {u"b"_qs});
    EXPECT_EQ(files.readFile({u"b/x"_qs}), "b/x");
    EXPECT_EQ(files.readFile({u"b/in/y"_qs}), "a/in/y");
    files.copyDir({u"a"_qs}, {u"b"_qs}, true);
    EXPECT_EQ(files.readFile({u"b/x"_qs}), "a/x");
}

TEST_F(FileSystemTest, FindsAndSplitsNames)
{
    create({u"catalog.db-journal"_qs});
    // The journal's name merely begins with the one searched for, and a search needs the whole
    // name.
    EXPECT_FALSE(files.search(u"catalog.db"_qs));
    EXPECT_TRUE(files.search(u"catalog.db-journal"_qs));
    EXPECT_EQ(FileSystem::getPath(u"a/b/"_qs), u"a/b"_qs);
    // A backslash separates names just when there is no slash.
    EXPECT_EQ(FileSystem::getFileNameFromUrl(u"a\\b/c\\d"_qs), u"c\\d"_qs);
    EXPECT_EQ(FileSystem::getFileNameFromUrl(u"a\\b"_qs), u"b"_qs);

    files.saveToFile({u"table"_qs}, R"({"2":"two","2b":1})");
    // A key that reads wholly as a number becomes one, so "2" turns into 2.0 while "2b" stays
    // text.
    EXPECT_EQ(TableEx::getTableFromJsonFile(files, {u"table"_qs}), (TableEx::Table{{2.0, "two"}, {u"2b"_qs, 1}}));
}

TEST_F(FileSystemTest, OlderHelpersDifferAsTheyAlwaysDid)
{
    create({u"a/in/x"_qs, u"file"_qs});
    const CapturedLog log;
    // Unlike the newer deleteFolder, this one takes the subfolders and the folder itself, and logs
    // each file by its bare name. A missing folder logs nothing.
    older.deleteFolder(u"a/"_qs);
    older.deleteFolder(u"none"_qs);
    EXPECT_THAT(log.lines(), ElementsAre("file x removed"));
    // Fails because the parent "a" is gone and isn't created along the way.
    EXPECT_FALSE(older.createFolder(u"a/in"_qs));
    EXPECT_TRUE(older.createFolder(u"b"_qs));
    EXPECT_THAT(tree(), ElementsAre("b", "file"));

    EXPECT_TRUE(older.isFolderExists(File{u"b"_qs}));
    EXPECT_TRUE(older.isFolderExists(File{u"file/below"_qs}));
    EXPECT_FALSE(older.isFolderExists(File{u"a"_qs}));
    // Without a folder argument the helper doesn't look among the documents.
    EXPECT_FALSE(legacy::fileExists(files, u"file"_qs));
    EXPECT_TRUE(legacy::fileExists(files, u"file"_qs, Folder::Documents));
}

TEST_F(FileSystemTest, PreferencesSurviveARestartAndADamagedFile)
{
    preferences.save(u"zero"_qs, 0);
    preferences.save(u"off"_qs, false);
    preferences.addKey(u"known"_qs);
    // Adding a key that exists leaves its value alone: "zero" is still set afterwards.
    preferences.addKey(u"zero"_qs);
    preferences.save(u"removed"_qs, 1);
    // Saving Undefined removes the key.
    preferences.save(u"removed"_qs, QJsonValue::Undefined);

    // A second object reading the same files stands for the restart.
    const Preferences next(files);
    EXPECT_THAT(next.keys(), ElementsAre("known", "off", "zero"));
    // A stored 0 counts as set, but false doesn't, nor does a key that was added without a value,
    // although both are listed.
    EXPECT_TRUE(next.isSet(u"zero"_qs));
    EXPECT_FALSE(next.isSet(u"off"_qs) || next.isSet(u"known"_qs) || next.isSet(u"removed"_qs));

    // Cut-off JSON makes the next start begin with no keys.
    files.saveToFile({u"preferences.json"_qs, Folder::ApplicationSupport}, "{\"zero\":");
    EXPECT_THAT(Preferences(files).keys(), ElementsAre());
}

} // namespace
} // namespace kormela
