/// Queries, column migration and the merge of a newer copy of the catalogue.
#pragma once

#include "model/catalogue/Catalog.h"
#include "model/catalogue/CatalogRows.h"
#include "model/catalogue/SqlRow.h"
#include "platform/File.h"

#include <QString>

#include <optional>
#include <vector>

/// Values never go into the text of a statement: write "?" and pass them as parameters.
namespace kormela::SQLiteHelper {

/// No rows when the catalogue is closed. Raises `SqlError` for a statement that SQLite rejects.
inline std::vector<SqlRow> execQuery(Catalog& db, const QString& sql, const SqlValues& parameters = {})
{
    return db.execute(sql, parameters);
}

/// As in `select<ScanwordRow>(catalog, u"SELECT * FROM scanword LIMIT ?"_qs, {count})`.
template <class Row>
std::vector<Row> select(Catalog& db, const QString& sql, const SqlValues& parameters = {})
{
    std::vector<Row> rows;
    for (const SqlRow& row : execQuery(db, sql, parameters))
        rows.push_back(Row::from(row));
    return rows;
}

template <class Row>
std::optional<Row> selectFirst(Catalog& db, const QString& sql, const SqlValues& parameters = {})
{
    const auto rows = execQuery(db, sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(Row::from(rows.front()));
}

/// The first column of the first row; 0 when it is NULL or there is no row.
qint64 selectInteger(Catalog& db, const QString& sql, const SqlValues& parameters = {});

/// Points the temporary files of every connection of the process at that folder.
void setTempDirectory(const FileSystem& files, const File& folder);

bool dbColumnExists(Catalog& db, const QString& table, const QString& column);
/// Adds the column unless the table has it. A failure is ignored.
void tryAddColumn(Catalog& db, const QString& table, const QString& column, const QString& type);
/// Adds to table `scanword` the columns that the content server does not publish: progress, marks and comments.
void addMissingColumns(Catalog& db);

/// Inserts the rows that only the copy has, deletes those that it no longer has, and takes its version. Rows that
/// both have stay as they are. Raises `SqlError`, having changed nothing, when either file fails.
void merge(Catalog& catalog, const Catalog& copy);

} // namespace kormela::SQLiteHelper
