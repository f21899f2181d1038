/*
 * Keeps the progress of a puzzle in the columns of its `scanword` row, with one SQL statement per
 * call and nothing cached here. `percent` carries the stage: null or 0 is not begun, from 100 on
 * is solved, and the counts and best times select by it. `is_sync = 0` marks a row that waits for
 * upload. A win and a stored word list set that mark, while times, ratings and the start of a
 * puzzle leave it alone.
 */
#include "model/catalogue/ScanwordStorage.h"

#include "model/catalogue/SQLiteHelper.h"
#include "platform/Clock.h"

namespace kormela {

using SQLiteHelper::execQuery;
using SQLiteHelper::selectFirst;
using SQLiteHelper::selectInteger;

// SQLite works out both right-hand sides from the old row, so `percent` inside the CASE is still
// the value before this write. Going from 40 to 100 clears `is_sync`; writing 100 over 100 keeps
// it, so a repeated call causes no second upload. `IS NOT` also holds for a null `percent`, where
// `<>` would give null and miss the win.
void ScanwordStorage::setPercentComplete(int id, int percent)
{
    // The last word stores no list of clues, so nothing else would send the win to the server.
    execQuery(catalog_,
              u"UPDATE scanword SET percent = ?, "
              "is_sync = CASE WHEN ? = 100 AND percent IS NOT 100 THEN 0 ELSE is_sync END WHERE id = ?"_qs,
              {percent, percent, id});
}

void ScanwordStorage::trySetStatusFromOpenNewToBegan(int id)
{
    // The condition keeps a puzzle at 40 or 100 from falling back to the begun stage. Null needs
    // its own test because `NULL = 0` is not true in SQL.
    execQuery(catalog_, u"UPDATE scanword SET percent = ? WHERE id = ? AND (percent = 0 OR percent IS NULL)"_qs,
              {PERCENT_BEGUN, id});
}

int ScanwordStorage::getPercentComplete(int id) const
{
    return getScanwordDataById(id).value_or(ScanwordRow{}).percent.value_or(0);
}

void ScanwordStorage::saveWords(int id, const QString& words)
{
    execQuery(catalog_, u"UPDATE scanword SET words_ids = ?, is_sync = 0 WHERE id = ?"_qs, {words, id});
}

void ScanwordStorage::setNotSyncStatus()
{
    execQuery(catalog_, u"UPDATE scanword SET is_sync = 0 WHERE percent > 0"_qs);
}

void ScanwordStorage::setSolvingStart(int id)
{
    // A second call matches no row, which preserves the first start time.
    execQuery(catalog_, u"UPDATE scanword SET solving_start = ? WHERE id = ? AND solving_start IS NULL"_qs,
              {clock_.unixTime(), id});
}

UnixTime ScanwordStorage::getSolvingStartTime(int id) const
{
    return selectInteger(catalog_, u"SELECT solving_start FROM scanword WHERE id = ?"_qs, {id});
}

void ScanwordStorage::saveSolvingTime(int id, Seconds time)
{
    // The explicit `qint64` picks one `SqlValue` constructor, whatever integer type `Seconds`
    // counts in.
    execQuery(catalog_, u"UPDATE scanword SET solving_time = ? WHERE id = ?"_qs, {qint64{time.count()}, id});
}

Seconds ScanwordStorage::getSolvingTime(int id) const
{
    return Seconds(selectInteger(catalog_, u"SELECT solving_time FROM scanword WHERE id = ?"_qs, {id}));
}

Seconds ScanwordStorage::getBestSolvingTime() const
{
    // The cast compares times as numbers even if they are stored as text, where "100" would sort
    // before "99".
    return Seconds(
        selectInteger(catalog_, u"SELECT MIN(CAST(solving_time AS INTEGER)) FROM scanword WHERE percent >= 100"_qs));
}

std::optional<ScanwordRow> ScanwordStorage::getBestSolvingTimeScanword() const
{
    return selectFirst<ScanwordRow>(
        catalog_, u"SELECT * FROM scanword WHERE percent >= 100 AND CAST(solving_time AS INTEGER) > 0 "
                  "ORDER BY CAST(solving_time AS INTEGER) LIMIT 1"_qs);
}

int ScanwordStorage::getCountCompletedScanwords() const
{
    return static_cast<int>(selectInteger(catalog_, u"SELECT COUNT(*) FROM scanword WHERE percent >= 100"_qs));
}

int ScanwordStorage::getCountBeganScanwords() const
{
    return static_cast<int>(
        selectInteger(catalog_, u"SELECT COUNT(*) FROM scanword WHERE percent > 0 AND percent < 100"_qs));
}

void ScanwordStorage::setMark(int id, double mark)
{
    execQuery(catalog_, u"UPDATE scanword SET mark = ? WHERE id = ?"_qs, {mark, id});
}

std::optional<QString> ScanwordStorage::getScanwordPath(int id) const
{
    const auto row = getScanwordDataById(id);
    return row ? std::optional(row->path) : std::nullopt;
}

QString ScanwordStorage::getScanwordName(int id) const
{
    // The substitute name is for a missing row only; an empty stored name comes back empty.
    const auto row = getScanwordDataById(id);
    return row ? row->name : u"unnamed"_qs;
}

std::optional<ScanwordRow> ScanwordStorage::getScanwordDataById(int id) const
{
    return selectFirst<ScanwordRow>(catalog_, u"SELECT * FROM scanword WHERE id = ? LIMIT 1"_qs, {id});
}

std::optional<ScanwordRow> ScanwordStorage::getScanwordDataByScanwordPath(const QString& path) const
{
    return selectFirst<ScanwordRow>(catalog_, u"SELECT * FROM scanword WHERE path = ? LIMIT 1"_qs, {path});
}

std::vector<SeriesRow> ScanwordStorage::getSeriesList() const
{
    return SQLiteHelper::select<SeriesRow>(catalog_, u"SELECT * FROM series ORDER BY id"_qs);
}

} // namespace kormela
