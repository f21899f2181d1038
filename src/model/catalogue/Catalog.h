/// A connection to a catalogue of puzzles, an SQLite file. It is queried through `SQLiteHelper`.
#pragma once

#include "base/Error.h"
#include "model/catalogue/SqlRow.h"
#include "platform/File.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSqlDatabase;

namespace kormela {

class FileSystem;

/// A statement that SQLite rejected.
class SqlError : public Error {
public:
    SqlError(const QString& message, int resultCode) : Error(message), resultCode_(resultCode) {}

    /// Whether the values were at fault, rather than the statement, the file or the disk.
    bool isRejectedRow() const;

private:
    int resultCode_;
};

/// While it is closed, reads find nothing and writes do nothing.
class Catalog {
public:
    enum class Role {
        /// Holds the player's progress: every commit reaches the disk.
        Main,
        /// A download that is merged and then deleted.
        UpdateCopy,
    };

    Catalog();
    ~Catalog();
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

    /// Opens the file, creating a missing one, and sets the role's pragmas. False, and closed, when it is no database.
    bool open(const FileSystem& files, const File& file, Role role = Role::Main);
    void close();
    bool isOpen() const { return connection_ != nullptr; }
    /// The full path of the open file.
    QString path() const;

    /// Runs one statement with a parameter for each "?". Raises `SqlError`.
    std::vector<SqlRow> execute(const QString& sql, const SqlValues& parameters = {});
    /// Commits all that `work` does or, when it raises, nothing. Transactions do not nest.
    void transaction(const std::function<void()>& work);

private:
    std::unique_ptr<QSqlDatabase> connection_;
};

} // namespace kormela
