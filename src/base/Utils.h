/// Assertions on values whose kind is known only at run time. One that fails raises `AssertionError`.
#pragma once

#include "base/Error.h"
#include "base/Handle.h"
#include "base/Lifetime.h"
#include "base/Time.h"

#include <QJsonValue>
#include <QString>

#include <functional>
#include <map>
#include <source_location>
#include <typeinfo>

namespace kormela {

struct AssertionFailure {
    using Failures = std::map<QString, AssertionFailure>;

    static constexpr char tostring_char() { return 'F'; }
    static QString type() { return u"fail"_qs; }
    /// Files the failure in a suite's list under the name of its check.
    void add(Failures& fail, const QString& name) const { fail.insert_or_assign(name, *this); }
    QString tostring(const QString& name = u"(unknown)"_qs) const;

    QString reason;
    QString msg;
    /// Zero when unknown.
    unsigned line = 0;
    Milliseconds uptime{};
    /// Only from `assertError`.
    QString exp;
    QString got;
};

struct AssertionError : Error {
    AssertionError(const AssertionFailure& record, std::source_location where)
        : Error(record.tostring(), where), failure(record)
    {}

    AssertionFailure failure;
};

/// Null and undefined are both "nil"; objects and arrays are both "table".
class Utils {
public:
    using Where = std::source_location;

    /// Failures tell the time since the process started. For code that has no clock, such as the puzzle's rules.
    Utils();
    /// Failures tell the time since the application started.
    explicit Utils(std::function<Milliseconds()> uptime) : uptime_(std::move(uptime)) {}

    [[noreturn]] void error(const QString& msg = {}, Where where = Where::current()) const;

    // Only nil and false are not true.
    void assertTrue(const QJsonValue& value, const QString& msg = {}, Where where = Where::current()) const;
    void assertFalse(const QJsonValue& value, const QString& msg = {}, Where where = Where::current()) const;
    void assertNil(const QJsonValue& value, const QString& msg = {}, Where where = Where::current()) const;
    void assertNotNil(const QJsonValue& value, const QString& msg = {}, Where where = Where::current()) const;

    void assertEqual(const QJsonValue& expected, const QJsonValue& actual, const QString& msg = {},
                     Where where = Where::current()) const;
    void assertEqual(const QJsonValue& expected, const QJsonValue& actual, double tolerance, const QString& msg = {},
                     Where where = Where::current()) const;
    void assertNotEqual(const QJsonValue& expected, const QJsonValue& actual, const QString& msg = {},
                        Where where = Where::current()) const;
    void assertGt(double limit, double value, const QString& msg = {}, Where where = Where::current()) const;
    void assertGte(double limit, double value, const QString& msg = {}, Where where = Where::current()) const;
    void assert_lt(double limit, double value, const QString& msg = {}, Where where = Where::current()) const;
    void assertLte(double limit, double value, const QString& msg = {}, Where where = Where::current()) const;

    // The length of a text is that of its UTF-8 bytes.
    void assertLen(qsizetype length, const QJsonValue& value, const QString& msg = {},
                   Where where = Where::current()) const;
    void assertNotLen(qsizetype length, const QJsonValue& value, const QString& msg = {},
                      Where where = Where::current()) const;

    // Patterns are regular expressions.
    void assertMatch(const QString& pattern, const QJsonValue& value, const QString& msg = {},
                     Where where = Where::current()) const;
    void assertNotMatch(const QString& pattern, const QJsonValue& value, const QString& msg = {},
                        Where where = Where::current()) const;

    void assertBoolean(const QJsonValue& value, const QString& msg = {}, Where where = Where::current()) const;
    void assertNumber(const QJsonValue& value, const QString& msg = {}, Where where = Where::current()) const;
    void assertString(const QJsonValue& value, const QString& msg = {}, Where where = Where::current()) const;
    void assertTable(const QJsonValue& value, const QString& msg = {}, Where where = Where::current()) const;
    void assertNotBoolean(const QJsonValue& value, const QString& msg = {}, Where where = Where::current()) const;
    void assertNotNumber(const QJsonValue& value, const QString& msg = {}, Where where = Where::current()) const;
    void assertNotString(const QJsonValue& value, const QString& msg = {}, Where where = Where::current()) const;
    void assertNotTable(const QJsonValue& value, const QString& msg = {}, Where where = Where::current()) const;

    // An empty function is nil.
    template <class Signature>
    void assertFunction(const std::function<Signature>& value, const QString& msg = {},
                        Where where = Where::current()) const
    {
        requireKind(u"function"_qs, value ? u"function"_qs : u"nil"_qs, msg, where);
    }
    template <class Signature>
    void assertNotFunction(const std::function<Signature>& value, const QString& msg = {},
                           Where where = Where::current()) const
    {
        refuseKind(u"function"_qs, value ? u"function"_qs : u"nil"_qs, msg, where);
    }

    // `type` and `expected` are what `typeid` gives for an object and for a class.
    void assertClass(const std::type_info& type, const std::type_info& expected, const QString& msg = {},
                     Where where = Where::current()) const;
    void assertNotClass(const std::type_info& type, const std::type_info& expected, const QString& msg = {},
                        Where where = Where::current()) const;

    void assertError(const std::function<QJsonValue()>& operation, const QString& msg = {},
                     Where where = Where::current()) const;

    /// Fails from a timer of the platform's clock, unless that is cancelled in time.
    template <class Clock>
    Handle assertEndTime(Owner owner, Clock& clock, const QString& msg, Milliseconds limit = 500ms,
                         Where where = Where::current()) const
    {
        return clock.after(std::move(owner), limit,
                           [*this, msg, where] { require(false, u"Waiting time has expired"_qs, msg, where); });
    }

private:
    [[noreturn]] void fail(AssertionFailure failure, Where where) const;
    void require(bool condition, const QString& reason, const QString& msg, Where where) const;
    void requireKind(const QString& kind, const QString& actual, const QString& msg, Where where) const;
    void refuseKind(const QString& kind, const QString& actual, const QString& msg, Where where) const;

    std::function<Milliseconds()> uptime_;
};

} // namespace kormela
