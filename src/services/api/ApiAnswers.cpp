/*
 * Turns the server's decoded JSON into typed rows and answers without raising an error for bad
 * data. The list readers share readList(), which walks the array and keeps what a reader for one
 * entry accepts. Those readers differ in strictness: progress rows are refused for one bad field,
 * marks and counts need both of their fields, and comments are accepted with gaps.
 */
#include "services/api/ApiAnswers.h"

#include "base/Json.h"

#include <QJsonArray>
#include <QJsonObject>

namespace kormela {
namespace {

// Keeps the order of the answer and any duplicates. `read` refuses an entry by returning an empty
// optional, and an entry that is no object is skipped without being read.
template <class Entry>
std::vector<Entry> readList(const QJsonValue& answer, std::optional<Entry> (*read)(const QJsonObject&))
{
    std::vector<Entry> entries;
    // toArray() gives an empty array for a value of another type, so the loop needs no check of
    // its own.
    for (const QJsonValue value : answer.toArray())
        if (auto entry = value.isObject() ? read(value.toObject()) : std::nullopt)
            entries.push_back(std::move(*entry));
    return entries;
}

// The list may come as an array or as text. An array is stored as its JSON text and a string is
// taken as it is, so the column holds text either way.
std::optional<QString> toWordsIds(const QJsonValue& value)
{
    if (value.isArray())
        return QString::fromUtf8(json::encode(value));
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

/// An absent field clears its column, so a row with a garbled one is refused whole rather than read in part.
std::optional<ProgressRow> readProgressRow(const QJsonObject& entry)
{
    // Set by `field` below and never cleared, so one bad field is remembered while the others are
    // read.
    bool isGarbled = false;
    const auto field = [&](QStringView key, auto convert) {
        const QJsonValue value = entry[key];
        const auto converted = convert(value);
        // Tells a garbled field from an absent one, since the conversion fails for both. A
        // "words_ids" of 5 is neither array nor string and spoils the row, while a null or missing
        // one just leaves the column empty.
        isGarbled |= !converted && !value.isUndefined() && !value.isNull() && value != u""_qs;
        return converted;
    };
    const auto id = json::toInt(entry[u"scanword_id"]);
    // The 0 is never seen by a caller, because a row without an id is refused below.
    const ProgressRow row{.id = id.value_or(0),
                          .words_ids = field(u"words_ids", toWordsIds),
                          .solving_time = field(u"solving_time", json::toInteger),
                          .solving_start = field(u"solving_start", json::toInteger),
                          .percent = field(u"percent", json::toInt),
                          .status = field(u"status", json::toInt)};
    return id && !isGarbled ? std::optional(row) : std::nullopt;
}

// Tests whether the value is there, not what it is, so a mark or a count of 0 still makes a row.
template <class Row, class Value>
std::optional<Row> rowOf(const QJsonObject& entry, const std::optional<Value>& value)
{
    const auto id = json::toInt(entry[u"id"]);
    return id && value ? std::optional(Row{*id, *value}) : std::nullopt;
}

} // namespace

SignInAnswer SignInAnswer::fromJson(const QJsonValue& answer)
{
    // For an answer that is no object the lookups give undefined values, so the fields stay empty.
    // `isError` is left false here; ApiServer::singIn() sets it.
    return {.status = json::toInt(answer[u"status"]),
            .user_id = json::toText(answer[u"user_id"]),
            .name = json::toText(answer[u"name"]),
            .date_added = json::toText(answer[u"date_added"]),
            .hash = json::toText(answer[u"hash"]),
            .hints = json::toInt(answer[u"hints"])};
}

std::vector<ProgressRow> readProgressRows(const QJsonValue& answer)
{
    return readList(answer, readProgressRow);
}

std::vector<MarkRow> readMarkRows(const QJsonValue& answer)
{
    // The row type is named because it cannot be deduced from a lambda. The lambda must capture
    // nothing, or it would not convert to the function pointer that readList() takes.
    return readList<MarkRow>(
        answer, [](const QJsonObject& entry) { return rowOf<MarkRow>(entry, json::toNumber(entry[u"mark"])); });
}

std::vector<CommentCountRow> readCommentCountRows(const QJsonValue& answer)
{
    return readList<CommentCountRow>(
        answer, [](const QJsonObject& entry) { return rowOf<CommentCountRow>(entry, json::toInt(entry[u"count"])); });
}

std::vector<CommentRecord> readCommentRecords(const QJsonValue& answer)
{
    // Never refuses an object: a missing name or comment becomes an empty string. The comment's
    // text is passed on still encoded.
    return readList<CommentRecord>(answer, [](const QJsonObject& entry) {
        return std::optional(CommentRecord{json::toText(entry[u"user_name"]).value_or(QString()),
                                           json::toText(entry[u"comment"]).value_or(QString())});
    });
}

} // namespace kormela
