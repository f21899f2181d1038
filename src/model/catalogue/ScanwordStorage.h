/// Reads and writes the progress of single puzzles in the catalogue.
#pragma once

#include "base/Time.h"
#include "model/catalogue/CatalogRows.h"

#include <QString>

#include <optional>
#include <vector>

namespace kormela {

class Catalog;
class Clock;

/// Without an open catalogue or without the row, reads give zero or nothing and writes change nothing.
class ScanwordStorage {
public:
    ScanwordStorage(Catalog& catalog, const Clock& clock) : catalog_(catalog), clock_(clock) {}

    /// A puzzle that this makes solved waits for upload.
    void setPercentComplete(int id, int percent);
    void setScanwordStatusComplete(int id) { setPercentComplete(id, PERCENT_SOLVED); }
    void setScanwordStatusOpen(int id) { setPercentComplete(id, PERCENT_OPENED); }
    void trySetStatusFromOpenNewToBegan(int id);
    int getPercentComplete(int id) const;
    bool isCompletedScanword(int id) const { return getPercentComplete(id) == PERCENT_SOLVED; }

    /// Stores the JSON array of the solved clues' ids. The puzzle then waits for upload.
    void saveWords(int id, const QString& words);
    /// Makes every begun or solved puzzle wait for upload.
    void setNotSyncStatus();

    /// Only the first call for a puzzle counts.
    void setSolvingStart(int id);
    UnixTime getSolvingStartTime(int id) const;
    void saveSolvingTime(int id, Seconds time);
    Seconds getSolvingTime(int id) const;

    Seconds getBestSolvingTime() const;
    /// Unlike `getBestSolvingTime`, passes over times of zero.
    std::optional<ScanwordRow> getBestSolvingTimeScanword() const;
    int getCountCompletedScanwords() const;
    int getCountBeganScanwords() const;

    void setMark(int id, double mark);

    std::optional<QString> getScanwordPath(int id) const;
    QString getScanwordName(int id) const;
    std::optional<ScanwordRow> getScanwordDataById(int id) const;
    std::optional<ScanwordRow> getScanwordDataByScanwordPath(const QString& path) const;
    std::vector<SeriesRow> getSeriesList() const;

private:
    Catalog& catalog_;
    const Clock& clock_;
};

} // namespace kormela
