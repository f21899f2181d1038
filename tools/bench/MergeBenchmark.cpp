/// Merges an update of 50,000 puzzles, against the same merge in three plain statements.
#include "base/Error.h"
#include "bench/Benchmark.h"
#include "model/catalogue/SQLiteHelper.h"
#include "platform/FileSystem.h"

#include <QTemporaryDir>

namespace kormela::bench {
namespace {

constexpr int ROW_COUNT = 50'000;
/// The update drops this many of the oldest puzzles and brings as many new ones.
constexpr int TURNOVER = 25'000;
// Odd, so that the median is a real middle sample.
constexpr int SAMPLES = 7;

// Makes a catalogue of `ROW_COUNT` puzzles with consecutive ids from `firstId`, thirty to a series
// by integer division.
void fill(Catalog& db, int firstId, int version)
{
    db.transaction([&] {
        db.execute(u"CREATE TABLE scanword (id INTEGER PRIMARY KEY, name TEXT, path TEXT, cover TEXT, "
                   "series_id INTEGER, status INTEGER)"_qs);
        db.execute(u"WITH RECURSIVE ids(id) AS (SELECT ? UNION ALL SELECT id + 1 FROM ids LIMIT ?) "
                   "INSERT INTO scanword SELECT id, 'Сканворд ' || id, id || '/', id || '.png', id / 30, 0 FROM ids"_qs,
                   {firstId, ROW_COUNT});
        db.execute(u"CREATE TABLE version (code INTEGER)"_qs);
        db.execute(u"INSERT INTO version VALUES (?)"_qs, {version});
        SQLiteHelper::addMissingColumns(db);
    });
}

// The baseline: adds the rows that only the copy has, deletes those it lacks, and takes over its
// version. `SELECT *` relies on both tables having the same columns in the same order, which
// `fill` gives them.
void mergePlainly(Catalog& catalog, const Catalog& copy)
{
    catalog.execute(u"ATTACH DATABASE ? AS copy"_qs, {copy.path()});
    catalog.transaction([&] {
        catalog.execute(
            u"INSERT INTO scanword SELECT * FROM copy.scanword WHERE id NOT IN (SELECT id FROM scanword)"_qs);
        catalog.execute(u"DELETE FROM main.scanword WHERE id NOT IN (SELECT id FROM copy.scanword)"_qs);
        catalog.execute(u"UPDATE main.version SET code = (SELECT code FROM copy.version)"_qs);
    });
    // SQLite refuses to detach a database inside a transaction, so this stays outside it.
    catalog.execute(u"DETACH DATABASE copy"_qs);
}

// Each sample gets a new folder and new databases, because a merge changes the catalogue it works
// on. Only the merge is timed, not the filling.
double timeOf(void (*merge)(Catalog&, const Catalog&))
{
    const QTemporaryDir folder;
    const FileSystem files(folder.path(), folder.path());
    Catalog catalog;
    Catalog copy;
    catalog.open(files, {u"main.db"_qs});
    copy.open(files, {u"copy.db"_qs}, Catalog::Role::UpdateCopy);
    fill(catalog, 0, 1);
    // The catalogue holds ids 0 to 49,999 and the copy 25,000 to 74,999, so half of the rows stay.
    fill(copy, TURNOVER, 2);

    const double time = millisecondsOf([&] { merge(catalog, copy); });
    // After a correct merge the lowest id is 25,000 and the count is still 50,000, so a merge that
    // skips work cannot pass as a fast one.
    if (SQLiteHelper::selectInteger(catalog, u"SELECT MIN(id) FROM scanword"_qs) != TURNOVER ||
        SQLiteHelper::selectInteger(catalog, u"SELECT COUNT(*) FROM scanword"_qs) != ROW_COUNT)
        throw Error(u"the merged catalogue has the wrong rows"_qs);
    return time;
}

const Benchmark MERGE("merge", [] {
    return Measurement{.value = medianOf(SAMPLES, [] { return timeOf(SQLiteHelper::merge); }),
                       .baseline = medianOf(SAMPLES, [] { return timeOf(mergePlainly); })};
});

} // namespace
} // namespace kormela::bench
