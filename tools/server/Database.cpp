/*
 * Runs SQL on one SQLite connection and turns JSON values into parameters and columns back into
 * JSON. Queries go through `rows`, which prepares, binds, steps and finalizes; `row` and `run`
 * build on it. `transaction` wraps several such calls, and `check` turns failing result codes into
 * `Error`.
 */
#include "server/Database.h"

#include "base/Error.h"
#include "base/Json.h"

#include <QScopeGuard>

#include <sqlite3.h>

namespace kormela::server {
namespace {

/// How long to wait for another program that has the file locked.
constexpr int BUSY_TIMEOUT_MS = 2000;

// JSON has one number type, so whole numbers are tried before doubles: 3 is bound as an integer,
// 3.5 as a real. Null and missing values become NULL.
int bindValue(sqlite3_stmt* statement, int position, const QJsonValue& value)
{
    if (value.isString()) {
        const QByteArray text = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text, which is gone before the statement runs.
        return sqlite3_bind_text64(statement, position, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    if (const auto whole = json::toInteger(value))
        return sqlite3_bind_int64(statement, position, *whole);
    return value.isDouble() ? sqlite3_bind_double(statement, position, value.toDouble())
                            : sqlite3_bind_null(statement, position);
}

QJsonValue columnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        // Inserting an undefined value into a `QJsonObject` adds no key.
        return QJsonValue::Undefined;
    case SQLITE_INTEGER:
        return qint64{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    }
}

} // namespace

Database::Database(const QString& path, const char* schema) : connection_(nullptr, &sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.toUtf8().constData(), &connection);
    // Owned before the check, because a failed open also leaves a handle, which holds the message
    // and must be closed.
    connection_.reset(connection);
    check(result);
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
    run("PRAGMA journal_mode = WAL");
    // Runs at every opening, so the schema must accept tables that exist. `rows` would run only
    // its first statement.
    transaction([&] { check(sqlite3_exec(connection, schema, nullptr, nullptr, nullptr)); });
}

QJsonArray Database::rows(const char* sql, const QJsonArray& parameters)
{
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    const auto finalize = qScopeGuard([&] { sqlite3_finalize(statement); });
    for (int index = 0; index < parameters.size(); ++index)
        check(bindValue(statement, index + 1, parameters[index]));

    QJsonArray rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        QJsonObject row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.insert(QString::fromUtf8(sqlite3_column_name(statement, column)), columnValue(statement, column));
        rows.append(row);
    }
    // The loop also ends on an error, which must not pass for the end of the rows.
    check(result);
    return rows;
}

QJsonObject Database::row(const char* sql, const QJsonArray& parameters)
{
    // `at(0)` of an empty array is undefined and becomes an empty object.
    return rows(sql, parameters).at(0).toObject();
}

void Database::transaction(const std::function<void()>& work)
{
    // Takes the write lock at once, so any waiting happens before `work` starts.
    run("BEGIN IMMEDIATE");
    auto rollBack = qScopeGuard([&] { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr); });
    work();
    run("COMMIT");
    // Only now, so that a failed COMMIT is rolled back too.
    rollBack.dismiss();
}

void Database::check(int result) const
{
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw Error(QString::fromUtf8(sqlite3_errmsg(connection_.get())));
}

} // namespace kormela::server
