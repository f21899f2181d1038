/*
 * Wraps `QJsonDocument` for whole texts and reads single values leniently. The number readers
 * build on each other: `toInt` narrows `toInteger`, which narrows `toNumber`, so what one refuses,
 * the later ones refuse too. Failure is an empty optional or an undefined value, not an exception.
 */
#include "base/Json.h"

#include <QJsonDocument>
#include <QLocale>

#include <cmath>
#include <utility>

namespace kormela::json {
namespace {

/// Above this a double no longer holds every whole number.
constexpr double LARGEST_EXACT_INTEGER = 9007199254740992.0;

QByteArray encodeAs(const QJsonValue& value, QJsonDocument::JsonFormat format)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(format);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(format);
    return {};
}

} // namespace

QJsonValue decode(const QByteArray& text)
{
    // Malformed text gives a null document, which is neither object nor array and so ends as
    // undefined.
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (document.isObject())
        return document.object();
    if (document.isArray())
        return document.array();
    return QJsonValue::Undefined;
}

QByteArray encode(const QJsonValue& value)
{
    return encodeAs(value, QJsonDocument::Compact);
}

QByteArray encodeIndented(const QJsonValue& value)
{
    return encodeAs(value, QJsonDocument::Indented);
}

std::optional<double> toNumber(const QJsonValue& value)
{
    bool isNumber = value.isDouble();
    // For a text, the conversion itself sets `isNumber`: "2.5" is accepted, "2.5 kg" is not.
    const double number = value.isString() ? value.toString().toDouble(&isNumber) : value.toDouble();
    // Texts such as "inf" and "nan" do convert, so finiteness needs its own test.
    if (!isNumber || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<qint64> toInteger(const QJsonValue& value)
{
    const auto number = toNumber(value);
    // 2.0 passes and 2.5 does not. The bound also keeps the cast below within the range of
    // `qint64`.
    if (!number || std::trunc(*number) != *number || std::abs(*number) > LARGEST_EXACT_INTEGER)
        return std::nullopt;
    return static_cast<qint64>(*number);
}

std::optional<int> toInt(const QJsonValue& value)
{
    const auto number = toInteger(value);
    // 3000000000 is a valid `qint64` but would not survive the cast to a 32-bit `int`.
    if (!number || !std::in_range<int>(*number))
        return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<QString> toText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (!value.isDouble())
        return std::nullopt;
    // Whole numbers take this way so that 1000000 is written out in digits, without an exponent.
    if (const auto whole = toInteger(value))
        return QString::number(*whole);
    // The shortest form that reads back as the same double, so 0.1 stays "0.1".
    return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
}

} // namespace kormela::json
