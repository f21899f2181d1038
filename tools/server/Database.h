/// An SQLite file whose parameters and rows are JSON values, as the server's requests and answers are.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>

struct sqlite3;

namespace kormela::server {

/// For one thread at a time. Every failure raises `Error`.
class Database {
public:
    /// Opens or creates the file and runs the statements of `schema`.
    Database(const QString& path, const char* schema);

    /// An object for each row, without its NULL columns.
    QJsonArray rows(const char* sql, const QJsonArray& parameters = {});
    /// The first row; empty when there is none.
    QJsonObject row(const char* sql, const QJsonArray& parameters = {});
    void run(const char* sql, const QJsonArray& parameters = {}) { rows(sql, parameters); }

    /// Keeps all that `work` changes or, when it raises, nothing.
    void transaction(const std::function<void()>& work);

private:
    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace kormela::server
