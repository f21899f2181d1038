/// Reading and writing JSON that comes from files and servers, which are loose about types.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace kormela::json {

/// The object or array in the text; an undefined value when the text is anything else.
QJsonValue decode(const QByteArray& text);

/// The text of an object or array; empty for any other value.
QByteArray encode(const QJsonValue& value);
QByteArray encodeIndented(const QJsonValue& value);

/// A finite number, also when it is written as text.
std::optional<double> toNumber(const QJsonValue& value);
/// A whole number, also when it is written as text. Fractions and numbers out of range give nothing.
std::optional<qint64> toInteger(const QJsonValue& value);
std::optional<int> toInt(const QJsonValue& value);
/// A text, or the decimal form of a number.
std::optional<QString> toText(const QJsonValue& value);

} // namespace kormela::json
