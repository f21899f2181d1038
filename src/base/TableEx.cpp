#include "base/TableEx.h"

#include "base/DisplayText.h"
#include "base/Json.h"

#include <QDebug>

namespace kormela::TableEx {
namespace {

/// Under an entry, its own entries are indented by the length of its key and this much.
constexpr qsizetype NESTING_INDENT = 8;

QString keyText(const Key& key)
{
    const double* number = std::get_if<double>(&key);
    return number ? toDisplayText(*number) : std::get<QString>(key);
}

void printLine(qsizetype indent, const QString& text)
{
    qInfo().noquote() << QString(indent, u' ') + text;
}

void printEntries(const QJsonValue& record, qsizetype indent)
{
    for (const auto& [key, value] : fixIndexTable(record)) {
        const QString name = keyText(key);
        const QString start = u"[%1] => "_qs.arg(name);
        if (isTable(value)) {
            printLine(indent, start + u'{');
            printEntries(value, indent + name.size() + NESTING_INDENT);
            printLine(indent, u"}"_qs);
        } else {
            printLine(indent, start + (value.isString() ? u'"' + value.toString() + u'"' : toDisplayText(value)));
        }
    }
}

} // namespace

Table fixIndexTable(const QJsonValue& record)
{
    Table table;
    for (const QJsonArray list = record.toArray(); const QJsonValue element : list)
        table.emplace(static_cast<double>(table.size() + 1), element);
    for (const QString& key : record.toObject().keys()) {
        const auto number = json::toNumber(key);
        table.emplace(number ? Key(*number) : Key(key), record[key]);
    }
    return table;
}

void print(const QJsonValue& value)
{
    if (isTable(value))
        printEntries(value, 0);
    else
        printLine(0, toDisplayText(value));
}

} // namespace kormela::TableEx
