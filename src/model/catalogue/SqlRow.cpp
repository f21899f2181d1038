/*
 * Reads one result row by column name: the private `value` finds the cell, and the typed readers
 * turn a null or unsuitable one into an empty optional.
 */
#include "model/catalogue/SqlRow.h"

#include "base/Json.h"

namespace kormela {

std::optional<QString> SqlRow::text(QStringView column) const
{
    const QVariant found = value(column);
    return found.isNull() ? std::nullopt : std::optional(found.toString());
}

std::optional<double> SqlRow::number(QStringView column) const
{
    return json::toNumber(QJsonValue::fromVariant(value(column)));
}

std::optional<qint64> SqlRow::integer(QStringView column) const
{
    return json::toInteger(QJsonValue::fromVariant(value(column)));
}

std::optional<int> SqlRow::smallInteger(QStringView column) const
{
    return json::toInt(QJsonValue::fromVariant(value(column)));
}

QVariant SqlRow::value(QStringView column) const
{
    // For a missing column the index is -1, which `QList::value` answers with a null variant.
    return values_.value(columns_.lastIndexOf(column));
}

} // namespace kormela
