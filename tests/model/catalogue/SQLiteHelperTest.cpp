/*
 * Checks the database layer from opening a file to merging one catalogue into another. dump()
 * turns a query result into one string, so that a whole table can be compared at once. CatalogTest
 * starts with a closed catalogue, and its tests open or fill it themselves. MergeTest builds on it
 * with two filled catalogues, lets a test alter either of them, and then looks at what merge() has
 * changed in the first.
 */
#include "model/catalogue/SQLiteHelper.h"

#include "model/catalogue/ScanwordStorage.h"
#include "support/TestCatalog.h"
#include "support/TestPlatform.h"

#include <QProcess>

#include <gmock/gmock.h>

namespace kormela {
namespace {

using namespace SQLiteHelper;

/// Rows are parted by blanks and columns by "|".
QString dump(Catalog& db, const QString& sql)
{
    QStringList lines;
    for (const SqlRow& row : execQuery(db, sql)) {
        QStringList cells;
        // An SQL NULL is written as the word NULL, which keeps it apart from an empty text.
        for (const QString& column : row.columns())
            cells << row.text(column).value_or(u"NULL"_qs);
        lines << cells.join(u'|');
    }
    return lines.join(u' ');
}

struct CatalogTest : testing::Test, TestPlatform {
    Catalog catalog;
};

TEST_F(CatalogTest, AFileThatIsNoDatabaseLeavesItClosedAndSilent)
{
    // SQLite takes an empty file for a new database, so the file needs real content to be refused.
    files.saveToFile({DATABASE_NAME}, QByteArray("<html>Not found</html>").repeated(100));

    EXPECT_FALSE(catalog.open(files, {DATABASE_NAME}));
    EXPECT_FALSE(catalog.open(files, {u"../outside.db"_qs}));
    // On a closed catalogue a query gives no rows, even if it is not valid SQL. On an open one a
    // bad query throws, as RowsAreReadByColumnName shows.
    EXPECT_TRUE(execQuery(catalog, u"not even SQL"_qs).empty());
}

TEST_F(CatalogTest, EachRoleHasItsPragmas)
{
    const QString pragmas = u"SELECT * FROM pragma_journal_mode, pragma_temp_store, pragma_synchronous"_qs;
    ASSERT_TRUE(catalog.open(files, {DATABASE_NAME}));
    // In SQLite's numbering temp_store 2 is memory, and synchronous 2 is full while 0 is off. The
    // update copy therefore gives up durability for speed and keeps its journal in memory.
    EXPECT_EQ(dump(catalog, pragmas), u"delete|2|2"_qs);
    ASSERT_TRUE(catalog.open(files, {DATABASE_NAME}, Catalog::Role::UpdateCopy));
    EXPECT_EQ(dump(catalog, pragmas), u"memory|2|0"_qs);

    // The apostrophe would end a quoted SQL string too early, so the path comes back whole only if
    // it was escaped on the way in.
    const File folder{u"it's"_qs, Folder::Temporary};
    files.createFolder(folder);
    setTempDirectory(files, folder);
    EXPECT_EQ(dump(catalog, u"PRAGMA temp_store_directory"_qs), files.pathForFile(folder));
}

TEST_F(CatalogTest, RowsAreReadByColumnName)
{
    catalog.open(files, {DATABASE_NAME});
    // Of two columns with the same name the last one counts, so "a" is 2. A null QString is bound
    // as empty text and not as NULL, whereas an empty optional becomes NULL. A missing column
    // reads like a NULL one.
    const SqlRow row = execQuery(catalog, u"SELECT 1 AS a, 2 AS a, ? AS none, ? AS empty, ? AS text, '125' AS time"_qs,
                                 {std::optional<int>(), QString(), u"'; --"_qs})
                           .at(0);

    EXPECT_EQ(row.integer(u"a"), 2);
    EXPECT_EQ(row.text(u"none"), std::nullopt);
    EXPECT_EQ(row.text(u"missing"), std::nullopt);
    EXPECT_EQ(row.text(u"empty"), QString());
    EXPECT_EQ(row.text(u"text"), u"'; --"_qs);
    EXPECT_EQ(row.integer(u"text"), std::nullopt);
    EXPECT_EQ(row.integer(u"time"), 125);
    EXPECT_THROW(execQuery(catalog, u"SELECT * FROM nowhere"_qs), SqlError);
}

TEST_F(CatalogTest, MigrationAddsEachColumnOnce)
{
    createTestCatalog(catalog, files, 0);
    // The test catalogue already has columns such as percent, which MergeTest fills right after
    // creating it, so this call must pass over what is there. The next call names a table that
    // does not exist and must not throw.
    addMissingColumns(catalog);
    tryAddColumn(catalog, u"nowhere"_qs, u"mark"_qs, u"INTEGER"_qs);

    // cid counts from 0, so the condition passes over the first six columns.
    EXPECT_EQ(dump(catalog, u"SELECT name, type FROM pragma_table_info('scanword') WHERE cid > 5"_qs),
              u"mark|INTEGER solving_time|TEXT solving_start|TEXT percent|INTEGER is_sync|INTEGER words_ids|TEXT "
              "comments_count|INTEGER"_qs);
    EXPECT_TRUE(dbColumnExists(catalog, u"scanword"_qs, u"mark"_qs));
    EXPECT_FALSE(dbColumnExists(catalog, u"series"_qs, u"mark"_qs));
}

TEST_F(CatalogTest, TheSqliteShellAndTheGameReadWhatTheOtherWrote)
{
    const auto shell = [&](const QString& sql) {
        QProcess process;
        // The empty init file keeps the settings of whoever runs the test out of the output. The
        // shell has ended before the lambda returns, so the game and the shell do not have the
        // file open for writing at the same moment.
        process.start(u"sqlite3"_qs, {u"-batch"_qs, u"-init"_qs, QProcess::nullDevice(),
                                      files.pathForFile({DATABASE_NAME}).value(), sql});
        EXPECT_TRUE(process.waitForFinished()) << "the package sqlite3 is needed";
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    };
    // Untyped columns in an order of their own, and one that the game does not know.
    shell(u"CREATE TABLE scanword (path, id INTEGER PRIMARY KEY AUTOINCREMENT, author, name, series_id, cover, status);"
          "INSERT INTO scanword VALUES ('3/17/', 17, 'Ann', 'Д''Артаньян', '3', '17.png', NULL);"
          "CREATE TABLE series (id, name, source); INSERT INTO series VALUES (3, 'Третий', '3.zip');"_qs);

    ASSERT_TRUE(catalog.open(files, {DATABASE_NAME}));
    addMissingColumns(catalog);
    ScanwordStorage storage(catalog, clock);
    // series_id was stored as the text '3' in an untyped column and must still be read as the
    // number 3.
    EXPECT_EQ(
        storage.getScanwordDataByScanwordPath(u"3/17/"_qs),
        (ScanwordRow{.id = 17, .name = u"Д'Артаньян"_qs, .path = u"3/17/"_qs, .cover = u"17.png"_qs, .series_id = 3}));
    EXPECT_EQ(storage.getSeriesList(), (std::vector<SeriesRow>{{3, u"Третий"_qs, u"3.zip"_qs}}));

    storage.saveWords(17, u"[1,4]"_qs);
    storage.setPercentComplete(17, 40);
    storage.saveSolvingTime(17, 125s);
    // quote() shows how a value is stored: the time comes back in quotes as text, the percent
    // without them as a number.
    EXPECT_EQ(shell(u"SELECT quote(words_ids), quote(percent), quote(solving_time), quote(is_sync) FROM scanword"_qs),
              u"'[1,4]'|40|'125'|0"_qs);
}

// The catalogue has puzzles 1 and 2 at 40 percent and version 1. The copy has puzzles 1 to 3
// without progress and a further version row with code 9.
struct MergeTest : CatalogTest {
    MergeTest()
    {
        createTestCatalog(catalog, files, 2);
        catalog.execute(u"UPDATE scanword SET percent = 40"_qs);
        createTestCatalog(copy, files, 3, {DATABASE_NAME, Folder::Temporary});
        copy.execute(u"INSERT INTO version VALUES (9)"_qs);
    }
    QString puzzles() { return dump(catalog, u"SELECT id, percent FROM scanword"_qs); }
    QString version() { return dump(catalog, u"SELECT code FROM version"_qs); }

    Catalog copy;
};

TEST_F(MergeTest, AddsNewRowsDropsOldOnesAndKeepsTheRest)
{
    copy.execute(u"DELETE FROM scanword WHERE id = 1"_qs);
    // The new name reaches puzzle 3, which is inserted, but not puzzle 2, which the catalogue
    // already has and which keeps its name and percent.
    copy.execute(u"UPDATE scanword SET name = 'Renamed'"_qs);
    copy.execute(u"INSERT INTO series VALUES (2, ?, 'x')"_qs, {u"Д'Артаньян"_qs});

    // The second pass must find nothing left to do, so merging twice neither doubles rows nor
    // loses progress.
    for (int pass : {1, 2}) {
        merge(catalog, copy);
        EXPECT_EQ(dump(catalog, u"SELECT id, name, percent FROM scanword"_qs), u"2|Puzzle 2|40 3|Renamed|NULL"_qs)
            << pass;
        EXPECT_EQ(dump(catalog, u"SELECT name FROM series WHERE id = 2"_qs), u"Д'Артаньян"_qs);
        EXPECT_EQ(version(), u"9"_qs);
    }
}

TEST_F(MergeTest, WhatTheCopyLacksIsLeftAlone)
{
    // An empty table in the copy does not empty the one in the catalogue, although a single
    // missing row would be deleted there.
    copy.execute(u"DELETE FROM scanword"_qs);
    copy.execute(u"DROP TABLE version"_qs);
    // AUTOINCREMENT makes SQLite add its internal sqlite_sequence table to the copy, and merge()
    // must end without an error all the same.
    copy.execute(u"CREATE TABLE news (id INTEGER PRIMARY KEY AUTOINCREMENT)"_qs);
    catalog.execute(u"DELETE FROM series"_qs);

    merge(catalog, copy);

    EXPECT_EQ(puzzles(), u"1|40 2|40"_qs);
    EXPECT_EQ(version(), u"1"_qs);
    EXPECT_EQ(dump(catalog, u"SELECT id FROM series"_qs), u"1"_qs);
}

TEST_F(MergeTest, ARejectedRowIsSkipped)
{
    catalog.execute(u"CREATE TABLE tag (id INTEGER PRIMARY KEY, name TEXT NOT NULL)"_qs);
    // The columns stand in the opposite order, so values have to be matched by column name. The
    // NULL breaks NOT NULL and 'three' cannot be an integer key; the row after them must still
    // arrive.
    copy.execute(u"CREATE TABLE tag (name, id)"_qs);
    copy.execute(u"INSERT INTO tag VALUES ('a', 1), (NULL, 2), ('c', 'three'), ('d', 4)"_qs);

    merge(catalog, copy);

    EXPECT_EQ(dump(catalog, u"SELECT * FROM tag"_qs), u"1|a 4|d"_qs);
}

TEST_F(MergeTest, NamesFromTheCopyAreNeverTakenForSql)
{
    // Written as a quoted identifier, where a doubled quote stands for one. The %2 would be
    // replaced by a later QString::arg() and the ? could be taken for a bound value, so the name
    // tests more than the quoting.
    const QString table = uR"("x""; DROP TABLE scanword; -- %2 ?")"_qs;
    for (Catalog* db : {&catalog, &copy})
        db->execute(u"CREATE TABLE "_qs + table + u" (id)"_qs);
    copy.execute(u"INSERT INTO "_qs + table + u" VALUES (5)"_qs);
    // The second quoted part is the column's type. Pasted in without quotes it would become a
    // default clause, and the old rows would show evil instead of NULL.
    copy.execute(uR"(ALTER TABLE scanword ADD COLUMN "a"") SELECT :b --" "TEXT DEFAULT 'evil'" DEFAULT 'new')"_qs);

    merge(catalog, copy);

    EXPECT_EQ(puzzles(), u"1|40 2|40 3|NULL"_qs);
    EXPECT_EQ(dump(catalog, u"SELECT * FROM "_qs + table), u"5"_qs);
    EXPECT_EQ(dump(catalog, uR"(SELECT "a"") SELECT :b --" AS extra FROM scanword)"_qs), u"NULL NULL new"_qs);
}

TEST_F(MergeTest, AFullDiskLeavesAllOrNothing)
{
    copy.execute(u"DELETE FROM scanword WHERE id = 1"_qs);
    // hex() doubles the length, so each name has 10,000 characters and the merge needs additional
    // pages.
    copy.execute(u"UPDATE scanword SET name = hex(zeroblob(5000))"_qs);
    copy.execute(u"INSERT INTO series VALUES (2, hex(zeroblob(5000)), '')"_qs);

    const qint64 size = selectInteger(catalog, u"PRAGMA page_count"_qs);
    int failures = 0;
    // Each round allows one page more than the round before. A merge that runs out of space must
    // leave the puzzles and the version as they were, which the next round checks before it tries
    // again.
    for (; failures < 20 && version() == u"1"_qs; ++failures) {
        ASSERT_EQ(puzzles(), u"1|40 2|40"_qs);
        catalog.execute(u"PRAGMA max_page_count = %1"_qs.arg(size + failures));
        try {
            merge(catalog, copy);
        } catch (const SqlError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("full"));
        }
    }
    // The round that succeeds is counted too, so 4 means that at least three merges were broken
    // off and rolled back.
    EXPECT_GT(failures, 3);
    EXPECT_EQ(puzzles(), u"2|40 3|NULL"_qs);
    EXPECT_EQ(dump(catalog, u"SELECT id FROM series"_qs), u"1 2"_qs);
}

} // namespace
} // namespace kormela
