/*
 * Turns result rows into plain structs and those into JSON. The progress columns are read and
 * written in one place, ProgressRow, and ScanwordRow passes through it in both directions, so the
 * two cannot drift apart. Optional members keep NULL distinct from 0 or empty text, while the
 * plain ones fall back to a default.
 */
#include "model/catalogue/CatalogRows.h"

#include "model/catalogue/SqlRow.h"

namespace kormela {
namespace {

// An absent value leaves the key out altogether, rather than writing a JSON null.
template <class T>
void insertPresent(QJsonObject& object, QStringView key, const std::optional<T>& value)
{
    if (value)
        object[key] = *value;
}

std::optional<QString> decimal(std::optional<qint64> number)
{
    return number ? std::optional(QString::number(*number)) : std::nullopt;
}

} // namespace

ScanwordRow ScanwordRow::from(const SqlRow& row)
{
    const ProgressRow progress = ProgressRow::from(row);
    return {.id = progress.id,
            .name = row.text(u"name").value_or(QString()),
            .path = row.text(u"path").value_or(QString()),
            .cover = row.text(u"cover").value_or(QString()),
            .series_id = row.smallInteger(u"series_id").value_or(0),
            .status = progress.status,
            .mark = row.number(u"mark"),
            .solving_time = std::optional<Seconds>(progress.solving_time),
            .solving_start = progress.solving_start,
            .percent = progress.percent,
            .is_sync = row.smallInteger(u"is_sync"),
            .words_ids = progress.words_ids,
            .comments_count = row.smallInteger(u"comments_count")};
}

QJsonObject ScanwordRow::toJson() const
{
    const auto seconds = solving_time ? std::optional<qint64>(solving_time->count()) : std::nullopt;
    // The members are filled by position, so this list must follow the order of declaration in
    // ProgressRow. Swapping percent and status would still compile, as both are optional integers.
    QJsonObject object = ProgressRow{id, words_ids, seconds, solving_start, percent, status}.toJson();
    // These four are not optional: they are written even when a NULL column has turned them into
    // empty text or 0.
    object[u"name"] = name;
    object[u"path"] = path;
    object[u"cover"] = cover;
    object[u"series_id"] = series_id;
    insertPresent(object, u"mark", mark);
    insertPresent(object, u"is_sync", is_sync);
    insertPresent(object, u"comments_count", comments_count);
    return object;
}

SeriesRow SeriesRow::from(const SqlRow& row)
{
    return {.id = row.smallInteger(u"id").value_or(0),
            .name = row.text(u"name").value_or(QString()),
            .source = row.text(u"source").value_or(QString())};
}

ProgressRow ProgressRow::from(const SqlRow& row)
{
    // Only the id gets a default. For percent the difference matters: NULL is a puzzle never
    // opened, 0 one opened with nothing solved.
    return {.id = row.smallInteger(u"id").value_or(0),
            .words_ids = row.text(u"words_ids"),
            .solving_time = row.integer(u"solving_time"),
            .solving_start = row.integer(u"solving_start"),
            .percent = row.smallInteger(u"percent"),
            .status = row.smallInteger(u"status")};
}

QJsonObject ProgressRow::toJson() const
{
    QJsonObject object{{u"id"_qs, id}};
    insertPresent(object, u"words_ids", words_ids);
    // Both times become text, so 90 seconds are written as "90"; an absent time stays absent.
    insertPresent(object, u"solving_time", decimal(solving_time));
    insertPresent(object, u"solving_start", decimal(solving_start));
    insertPresent(object, u"percent", percent);
    insertPresent(object, u"status", status);
    return object;
}

} // namespace kormela
