/// The rows of the catalogue's tables. Members are named as their columns.
#pragma once

#include "base/Time.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace kormela {

class SqlRow;

// The ladder of `percent`, which is NULL for a puzzle never opened and otherwise the solved share of its clues.
inline constexpr int PERCENT_OPENED = 0;
inline constexpr int PERCENT_BEGUN = 1;
inline constexpr int PERCENT_SOLVED = 100;

/// A puzzle, with the player's progress in it.
struct ScanwordRow {
    /// Columns that the query did not select keep their defaults.
    static ScanwordRow from(const SqlRow& row);
    /// For logs; without the columns that are NULL.
    QJsonObject toJson() const;

    int id = 0;
    QString name;
    /// The puzzle's folder below the documents folder, ending with a separator.
    QString path;
    QString cover;
    int series_id = 0;
    std::optional<int> status;
    /// The average of all players' marks.
    std::optional<double> mark;
    std::optional<Seconds> solving_time;
    std::optional<UnixTime> solving_start;
    std::optional<int> percent;
    /// 0 while the progress waits for upload.
    std::optional<int> is_sync;
    /// The ids of the solved clues, as the text of a JSON array.
    std::optional<QString> words_ids;
    std::optional<int> comments_count;

    friend bool operator==(const ScanwordRow&, const ScanwordRow&) = default;
};

/// An issue of puzzles.
struct SeriesRow {
    static SeriesRow from(const SqlRow& row);

    int id = 0;
    QString name;
    /// The path of its archive on the content server.
    QString source;

    friend bool operator==(const SeriesRow&, const SeriesRow&) = default;
};

/// The columns of a puzzle that travel between the player's devices.
struct ProgressRow {
    static ProgressRow from(const SqlRow& row);
    /// Without the columns that are NULL, and with the times as the decimal text that the catalogue holds.
    QJsonObject toJson() const;

    int id = 0;
    std::optional<QString> words_ids;
    std::optional<qint64> solving_time;
    std::optional<UnixTime> solving_start;
    std::optional<int> percent;
    std::optional<int> status;

    friend bool operator==(const ProgressRow&, const ProgressRow&) = default;
};

} // namespace kormela
