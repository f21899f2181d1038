/*
 * Adds missing columns to the catalogue and merges a newer copy into it. For a merge the copy is
 * attached to the catalogue's own connection, so that plain SQL can compare the two files within
 * one transaction. Tables are handled one by one: missing columns first, then new rows, then
 * dropped ones, with the version taken last. Table and column names come from the copy, so they
 * are quoted wherever they enter a statement's text.
 */
#include "model/catalogue/SQLiteHelper.h"

#include "platform/FileSystem.h"

#include <QDebug>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <array>

namespace kormela::SQLiteHelper {
namespace {

struct Column {
    static Column from(const SqlRow& row)
    {
        return {row.text(u"name").value_or(QString()), row.text(u"type").value_or(QString())};
    }

    QString name;
    QString type;
};

// The size must match the entries: too small does not compile, and too large would leave columns
// with empty names.
const std::array<Column, 7> ADDED_COLUMNS{{
    {u"mark"_qs, u"INTEGER"_qs},
    {u"solving_time"_qs, u"TEXT"_qs},
    {u"solving_start"_qs, u"TEXT"_qs},
    {u"percent"_qs, u"INTEGER"_qs},
    {u"is_sync"_qs, u"INTEGER"_qs},
    {u"words_ids"_qs, u"TEXT"_qs},
    {u"comments_count"_qs, u"INTEGER"_qs},
}};

// The names of the two databases of a merge.
const QString MAIN = u"main"_qs;
// This has to be the name given in the ATTACH statement, and the one written out in the queries
// below.
const QString COPY = u"copy"_qs;

// A quote inside the text is doubled, as SQL wants it: a"b becomes "a""b". Double quotes make a
// name, single ones a string.
QString quoted(QString text, QChar quote = u'"')
{
    return quote + text.replace(quote, QString(2, quote)) + quote;
}

/// Empty when there is no such table.
std::vector<Column> columnsOf(Catalog& db, const QString& table, const QString& schema = MAIN)
{
    return select<Column>(db, u"SELECT name, type FROM pragma_table_info(?, ?)"_qs, {table, schema});
}

bool hasColumn(Catalog& db, const QString& table, const QString& column, const QString& schema = MAIN)
{
    return std::ranges::any_of(columnsOf(db, table, schema), [&](const Column& candidate) {
        return candidate.name.compare(column, Qt::CaseInsensitive) == 0;
    });
}

bool bothHave(Catalog& db, const QString& table, const QString& column)
{
    return hasColumn(db, table, column, MAIN) && hasColumn(db, table, column, COPY);
}

/// False when SQLite rejects a row, which undoes the whole statement.
bool tryInsert(Catalog& db, const QString& sql, const SqlValues& parameters = {})
{
    try {
        execQuery(db, sql, parameters);
        return true;
    } catch (const SqlError& error) {
        // A faulty statement or disk error goes on to the caller and ends the merge; only a fault
        // of the row's values is swallowed.
        if (!error.isRejectedRow())
            throw;
        return false;
    }
}

void insertNewRows(Catalog& db, const QString& table)
{
    QStringList names;
    for (const Column& column : columnsOf(db, table, COPY)) {
        // Without a column that only the copy has, every new row would be rejected.
        tryAddColumn(db, table, column.name, column.type);
        names << quoted(column.name);
    }
    // NULL ids are left out because NOT IN against a list with a NULL is never true, and no row
    // would count as new. The text ends within its WHERE clause, so a further condition can be
    // appended.
    const QString newRows =
        u"FROM copy.%1 WHERE id NOT IN (SELECT id FROM main.%1 WHERE id IS NOT NULL)"_qs.arg(quoted(table));
    // The same list names the columns on both sides, so the files may hold them in a different
    // order.
    const QString insert =
        u"INSERT OR IGNORE INTO main.%1 (%2) SELECT %2 %3"_qs.arg(quoted(table), names.join(u','), newRows);
    // One statement usually does it. If one of five new rows has an id of the wrong type, none of
    // the five goes in here, and the loop below then inserts the other four singly.
    if (tryInsert(db, insert))
        return;

    // "OR IGNORE" skips a broken constraint, but not an id of the wrong type or a trigger's refusal.
    for (const SqlRow& row : execQuery(db, u"SELECT rowid AS position "_qs + newRows))
        tryInsert(db, insert + u" AND rowid = ?"_qs, {row.integer(u"position")});
}

/// An empty table is taken for a fault of the copy, and deletes nothing.
void deleteDroppedRows(Catalog& db, const QString& table)
{
    const QString ids = u"SELECT id FROM copy.%1 WHERE id IS NOT NULL"_qs.arg(quoted(table));
    // With ids 1, 2, 3 here and 2, 3, 4 in the copy, row 4 has just been inserted and row 1 goes
    // now. NOT IN an empty list is true for any row, so without EXISTS an empty copy would clear
    // the table.
    execQuery(db, u"DELETE FROM main.%1 WHERE EXISTS (%2) AND id NOT IN (%2)"_qs.arg(quoted(table), ids));
}

void copyVersion(Catalog& db)
{
    if (!bothHave(db, u"version"_qs, u"code"_qs))
        return;
    const auto rows = execQuery(db, u"SELECT code FROM copy.version"_qs);
    // The last row read decides, and no row or a NULL gives 0. An UPDATE adds no row, so an empty
    // version table stays empty.
    execQuery(db, u"UPDATE main.version SET code = ?"_qs,
              {rows.empty() ? 0 : rows.back().integer(u"code").value_or(0)});
}

void mergeAttachedCopy(Catalog& db)
{
    // SQLite keeps sqlite_sequence for itself, and the version table has its own step at the end.
    const auto tables = execQuery(db, u"SELECT name FROM copy.sqlite_master "
                                      "WHERE type = 'table' AND name NOT IN ('sqlite_sequence', 'version')"_qs);
    for (const SqlRow& row : tables) {
        const QString table = row.text(u"name").value_or(QString());
        // Rows are matched by id alone, so a table without one on either side is skipped, as is a
        // table that the catalogue lacks.
        if (!bothHave(db, table, u"id"_qs))
            continue;
        insertNewRows(db, table);
        deleteDroppedRows(db, table);
    }
    copyVersion(db);
}

void executeIgnoringFailure(Catalog& db, const QString& sql)
{
    try {
        execQuery(db, sql);
    } catch (const SqlError& error) {
        qWarning() << error.what();
    }
}

} // namespace

qint64 selectInteger(Catalog& db, const QString& sql, const SqlValues& parameters)
{
    const auto rows = execQuery(db, sql, parameters);
    return rows.empty() ? 0 : rows.front().integer(rows.front().columns().front()).value_or(0);
}

void setTempDirectory(const FileSystem& files, const File& folder)
{
    const auto path = files.pathForFile(folder);
    if (!path)
        return;
    // The setting belongs to the process, but only a connection can make it; and a pragma takes no parameters.
    const QString name = u"setTempDirectory"_qs;
    // The connection and its query live only inside this if, so both are gone before
    // removeDatabase is called.
    if (QSqlDatabase connection = QSqlDatabase::addDatabase(u"QSQLITE"_qs, name); connection.open())
        QSqlQuery(connection).exec(u"PRAGMA temp_store_directory = "_qs + quoted(*path, u'\''));
    QSqlDatabase::removeDatabase(name);
}

bool dbColumnExists(Catalog& db, const QString& table, const QString& column)
{
    return hasColumn(db, table, column);
}

void tryAddColumn(Catalog& db, const QString& table, const QString& column, const QString& type)
{
    if (hasColumn(db, table, column))
        return;
    // A type of letters alone, such as INTEGER, goes in as it is; VARCHAR(20) is quoted, so that
    // nothing in it is read as further SQL. An empty type passes as plain and gives a column
    // without a type.
    const bool isPlainType = std::ranges::all_of(type, [](QChar letter) { return letter.isLetter(); });
    executeIgnoringFailure(db, u"ALTER TABLE main.%1 ADD COLUMN %2 %3"_qs.arg(quoted(table), quoted(column),
                                                                              isPlainType ? type : quoted(type)));
}

void addMissingColumns(Catalog& db)
{
    for (const Column& column : ADDED_COLUMNS)
        tryAddColumn(db, u"scanword"_qs, column.name, column.type);
}

void merge(Catalog& catalog, const Catalog& copy)
{
    if (!catalog.isOpen() || !copy.isOpen())
        return;
    // Attached before the guard is set, so a failed ATTACH leaves nothing to detach.
    execQuery(catalog, u"ATTACH DATABASE ? AS copy"_qs, {copy.path()});
    // Runs after the transaction has been committed or rolled back, as SQLite does not detach a
    // database that a transaction still uses. The failure is only logged because an exception
    // leaving the guard's destructor would end the program.
    const auto detach = qScopeGuard([&] { executeIgnoringFailure(catalog, u"DETACH DATABASE copy"_qs); });
    catalog.transaction([&] { mergeAttachedCopy(catalog); });
}

} // namespace kormela::SQLiteHelper
