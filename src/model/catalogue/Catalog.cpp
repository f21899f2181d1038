/*
 * Runs SQL on one SQLite connection and turns failed statements into exceptions. Opening drops the
 * connection held before, and a failure on the way leaves the object closed. Each statement is
 * prepared, bound, run and read to its end within one call, so no query is left over when the
 * connection is closed. Transactions send their BEGIN and COMMIT the same way.
 */
#include "model/catalogue/Catalog.h"

#include "platform/FileSystem.h"

#include <QDebug>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace kormela {
namespace {

// SQLite's result codes; an extended code has the primary one in its lowest byte.
constexpr int PRIMARY_CODE_MASK = 0xff;
constexpr int CODE_CONSTRAINT = 19;
constexpr int CODE_MISMATCH = 20;

QStringList pragmasFor(Catalog::Role role)
{
    // The main file keeps its rollback journal on disk and waits for syncs, so a commit outlasts a
    // power cut; the copy trades that for speed.
    if (role == Catalog::Role::Main)
        return {u"journal_mode = DELETE"_qs, u"temp_store = MEMORY"_qs, u"synchronous = FULL"_qs};
    return {u"journal_mode = MEMORY"_qs, u"temp_store = MEMORY"_qs, u"synchronous = OFF"_qs};
}

[[noreturn]] void raise(const QSqlQuery& query, const QString& sql)
{
    const QSqlError error = query.lastError();
    throw SqlError(u"%1 in: %2"_qs.arg(error.text(), sql), error.nativeErrorCode().toInt());
}

std::vector<SqlRow> collectRows(QSqlQuery& query)
{
    const QSqlRecord record = query.record();
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);

    std::vector<SqlRow> rows;
    while (query.next()) {
        QVariantList values;
        values.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            values << query.value(i);
        rows.emplace_back(columns, std::move(values));
    }
    return rows;
}

} // namespace

bool SqlError::isRejectedRow() const
{
    // An extended code such as 2067, a broken UNIQUE constraint, is 8 * 256 + 19; the mask leaves
    // 19.
    const int code = resultCode_ & PRIMARY_CODE_MASK;
    return code == CODE_CONSTRAINT || code == CODE_MISMATCH;
}

Catalog::Catalog() = default;

Catalog::~Catalog()
{
    close();
}

bool Catalog::open(const FileSystem& files, const File& file, Role role)
{
    close();
    const auto fullPath = files.pathForFile(file);
    if (!fullPath)
        return false;

    // Qt replaces a connection when another is added under its name, so a random name lets several
    // catalogues be open at once.
    connection_ =
        std::make_unique<QSqlDatabase>(QSqlDatabase::addDatabase(u"QSQLITE"_qs, QUuid::createUuid().toString()));
    connection_->setDatabaseName(*fullPath);
    try {
        if (!connection_->open())
            throw Error(connection_->lastError().text());
        // Outside a transaction, in which SQLite refuses them. They are also the first to read the file.
        for (const QString& pragma : pragmasFor(role))
            execute(u"PRAGMA "_qs + pragma);
    } catch (const Error& error) {
        qWarning() << "Cannot open" << file.name << error.what();
        close();
    }
    return isOpen();
}

void Catalog::close()
{
    if (!connection_)
        return;
    // The name is taken first: removeDatabase needs it after the QSqlDatabase object is gone, and
    // Qt warns of a connection still in use if the object is alive.
    const QString name = connection_->connectionName();
    connection_.reset();
    QSqlDatabase::removeDatabase(name);
}

QString Catalog::path() const
{
    return connection_ ? connection_->databaseName() : QString();
}

std::vector<SqlRow> Catalog::execute(const QString& sql, const SqlValues& parameters)
{
    if (!connection_)
        return {};
    QSqlQuery query(*connection_);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        raise(query, sql);
    for (const SqlValue& parameter : parameters)
        query.addBindValue(parameter.value);
    if (!query.exec())
        raise(query, sql);
    auto rows = collectRows(query);
    // The loop over next() ends in the same way after the last row and on an error, so a failure
    // while stepping shows only here.
    if (query.lastError().isValid())
        raise(query, sql);
    return rows;
}

void Catalog::transaction(const std::function<void()>& work)
{
    execute(u"BEGIN TRANSACTION"_qs);
    // Set after BEGIN, so a nested BEGIN, which SQLite refuses, raises before this guard could
    // roll back the outer transaction. A failed COMMIT is covered too. The connection is checked
    // because the work may have closed the catalogue.
    auto rollBack = qScopeGuard([this] {
        if (connection_)
            connection_->rollback();
    });
    work();
    execute(u"COMMIT"_qs);
    rollBack.dismiss();
}

} // namespace kormela
