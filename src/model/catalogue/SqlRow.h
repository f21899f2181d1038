/// The values that go into an SQL statement and the rows that come out of it.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace kormela {

/// A bound parameter. An empty optional is NULL.
struct SqlValue {
    SqlValue(int number) : value(number) {}
    SqlValue(qint64 number) : value(number) {}
    SqlValue(double number) : value(number) {}
    SqlValue(const QString& text) : value(text.isNull() ? u""_qs : text) {}
    template <class T>
    SqlValue(const std::optional<T>& optional) : value(optional ? SqlValue(*optional).value : QVariant())
    {}

    QVariant value;
};

using SqlValues = std::vector<SqlValue>;

/// A column that is NULL, missing or not of the kind asked for gives nothing. Of two columns with one name the
/// later counts.
class SqlRow {
public:
    SqlRow(QStringList columns, QVariantList values) : columns_(std::move(columns)), values_(std::move(values)) {}

    /// A number is given as its decimal text.
    std::optional<QString> text(QStringView column) const;
    // Numbers are also read from their decimal text.
    std::optional<double> number(QStringView column) const;
    std::optional<qint64> integer(QStringView column) const;
    std::optional<int> smallInteger(QStringView column) const;

    const QStringList& columns() const { return columns_; }

private:
    QVariant value(QStringView column) const;

    QStringList columns_;
    QVariantList values_;
};

} // namespace kormela
