#include "base/Utils.h"

#include "base/DisplayText.h"
#include "base/TableEx.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <chrono>
#include <cmath>

namespace kormela {
namespace {

/// Of a text that does not match.
constexpr qsizetype SHOWN_LENGTH = 30;

const auto PROCESS_START = std::chrono::steady_clock::now();

QString kindOf(const QJsonValue& value)
{
    if (value.isBool())
        return u"boolean"_qs;
    if (value.isDouble())
        return u"number"_qs;
    if (value.isString())
        return u"string"_qs;
    return TableEx::isTable(value) ? u"table"_qs : u"nil"_qs;
}

bool isTrue(const QJsonValue& value)
{
    return value.toBool(kindOf(value) != u"nil");
}

bool areEqual(const QJsonValue& left, const QJsonValue& right)
{
    return left == right || (kindOf(left) == u"nil" && kindOf(right) == u"nil");
}

qsizetype lengthOf(const QJsonValue& value)
{
    return value.isString() ? value.toString().toUtf8().size() : value.toArray().size();
}

QString comparison(const QString& sign, double limit, double value)
{
    return u"Expected a value %1 %2, got %3"_qs.arg(sign, toDisplayText(limit), toDisplayText(value));
}

QString nameOf(const std::type_info& type)
{
    return QString::fromUtf8(type.name());
}

} // namespace

QString AssertionFailure::tostring(const QString& name) const
{
    return u"FAIL: %1 (%2ms): %3%4%5"_qs.arg(name, QString::number(static_cast<double>(uptime.count()), 'f', 2), reason,
                                             msg.isEmpty() ? QString() : u" - "_qs + msg,
                                             line == 0 ? QString() : u" (%1)"_qs.arg(line));
}

Utils::Utils()
    : Utils([] { return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now() - PROCESS_START); })
{}

void Utils::error(const QString& msg, Where where) const
{
    fail({.msg = msg}, where);
}

void Utils::assertTrue(const QJsonValue& value, const QString& msg, Where where) const
{
    require(isTrue(value), u"Expected success, got %1."_qs.arg(toDisplayText(value)), msg, where);
}

void Utils::assertFalse(const QJsonValue& value, const QString& msg, Where where) const
{
    require(!isTrue(value), u"Expected false, got %1"_qs.arg(toDisplayText(value)), msg, where);
}

void Utils::assertNil(const QJsonValue& value, const QString& msg, Where where) const
{
    require(kindOf(value) == u"nil", u"Expected nil, got %1"_qs.arg(toDisplayText(value)), msg, where);
}

void Utils::assertNotNil(const QJsonValue& value, const QString& msg, Where where) const
{
    require(kindOf(value) != u"nil", u"Expected non-nil value, got nil"_qs, msg, where);
}

void Utils::assertEqual(const QJsonValue& expected, const QJsonValue& actual, const QString& msg, Where where) const
{
    assertEqual(expected, actual, 0, msg, where);
}

void Utils::assertEqual(const QJsonValue& expected, const QJsonValue& actual, double tolerance, const QString& msg,
                        Where where) const
{
    const QString wanted = toDisplayText(expected);
    const QString got = toDisplayText(actual);
    if (expected.isDouble() && actual.isDouble())
        require(std::abs(expected.toDouble() - actual.toDouble()) <= tolerance,
                u"Expected %1 +/- %2, got %3"_qs.arg(wanted, toDisplayText(tolerance), got), msg, where);
    else
        require(areEqual(expected, actual), uR"(Expected "%1", got "%2")"_qs.arg(wanted, got), msg, where);
}

void Utils::assertNotEqual(const QJsonValue& expected, const QJsonValue& actual, const QString& msg, Where where) const
{
    require(!areEqual(expected, actual), u"Expected something other than "_qs + toDisplayText(expected), msg, where);
}

void Utils::assertGt(double limit, double value, const QString& msg, Where where) const
{
    require(value > limit, comparison(u">"_qs, limit, value), msg, where);
}

void Utils::assertGte(double limit, double value, const QString& msg, Where where) const
{
    require(value >= limit, comparison(u">="_qs, limit, value), msg, where);
}

void Utils::assert_lt(double limit, double value, const QString& msg, Where where) const
{
    require(value < limit, comparison(u"<"_qs, limit, value), msg, where);
}

void Utils::assertLte(double limit, double value, const QString& msg, Where where) const
{
    require(value <= limit, comparison(u"<="_qs, limit, value), msg, where);
}

void Utils::assertLen(qsizetype length, const QJsonValue& value, const QString& msg, Where where) const
{
    require(lengthOf(value) == length, u"Expected #val == %1, was %2"_qs.arg(length).arg(lengthOf(value)), msg, where);
}

void Utils::assertNotLen(qsizetype length, const QJsonValue& value, const QString& msg, Where where) const
{
    require(lengthOf(value) != length, u"Expected length other than %1"_qs.arg(length), msg, where);
}

void Utils::assertMatch(const QString& pattern, const QJsonValue& value, const QString& msg, Where where) const
{
    const QString text = toDisplayText(value);
    const QString shown = text.size() > SHOWN_LENGTH ? text.first(SHOWN_LENGTH) + u"..."_qs : text;
    require(text.contains(QRegularExpression(pattern)),
            u"Expected string to match pattern %1, was %2"_qs.arg(pattern, shown), msg, where);
}

void Utils::assertNotMatch(const QString& pattern, const QJsonValue& value, const QString& msg, Where where) const
{
    require(!value.isString() || !value.toString().contains(QRegularExpression(pattern)),
            u"Should not match pattern %1"_qs.arg(pattern), msg, where);
}

void Utils::assertBoolean(const QJsonValue& value, const QString& msg, Where where) const
{
    requireKind(u"boolean"_qs, kindOf(value), msg, where);
}

void Utils::assertNumber(const QJsonValue& value, const QString& msg, Where where) const
{
    requireKind(u"number"_qs, kindOf(value), msg, where);
}

void Utils::assertString(const QJsonValue& value, const QString& msg, Where where) const
{
    requireKind(u"string"_qs, kindOf(value), msg, where);
}

void Utils::assertTable(const QJsonValue& value, const QString& msg, Where where) const
{
    requireKind(u"table"_qs, kindOf(value), msg, where);
}

void Utils::assertNotBoolean(const QJsonValue& value, const QString& msg, Where where) const
{
    refuseKind(u"boolean"_qs, kindOf(value), msg, where);
}

void Utils::assertNotNumber(const QJsonValue& value, const QString& msg, Where where) const
{
    refuseKind(u"number"_qs, kindOf(value), msg, where);
}

void Utils::assertNotString(const QJsonValue& value, const QString& msg, Where where) const
{
    refuseKind(u"string"_qs, kindOf(value), msg, where);
}

void Utils::assertNotTable(const QJsonValue& value, const QString& msg, Where where) const
{
    refuseKind(u"table"_qs, kindOf(value), msg, where);
}

void Utils::assertClass(const std::type_info& type, const std::type_info& expected, const QString& msg,
                        Where where) const
{
    require(type == expected, u"Expected class %1 but got %2"_qs.arg(nameOf(expected), nameOf(type)), msg, where);
}

void Utils::assertNotClass(const std::type_info& type, const std::type_info& expected, const QString& msg,
                           Where where) const
{
    require(type != expected, u"Expected class other than %1 but got %1"_qs.arg(nameOf(type)), msg, where);
}

void Utils::assertError(const std::function<QJsonValue()>& operation, const QString& msg, Where where) const
{
    QString got;
    try {
        got = toDisplayText(operation());
    } catch (const std::exception&) {
        return;
    }
    fail({.reason = u"Expected an error, got %1"_qs.arg(got), .msg = msg, .exp = u"an error"_qs, .got = got}, where);
}

void Utils::require(bool condition, const QString& reason, const QString& msg, Where where) const
{
    if (!condition)
        fail({.reason = reason, .msg = msg}, where);
}

void Utils::requireKind(const QString& kind, const QString& actual, const QString& msg, Where where) const
{
    require(actual == kind, u"Expected type %1 but got %2"_qs.arg(kind, actual), msg, where);
}

void Utils::refuseKind(const QString& kind, const QString& actual, const QString& msg, Where where) const
{
    require(actual != kind, u"Expected type other than %1 but got %2"_qs.arg(kind, actual), msg, where);
}

void Utils::fail(AssertionFailure failure, Where where) const
{
    failure.line = where.line();
    failure.uptime = uptime_();
    throw AssertionError(failure, where);
}

} // namespace kormela
