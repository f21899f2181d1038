/// The exception that the game's own checks raise.
#pragma once

#include <QString>

#include <exception>
#include <source_location>
#include <stdexcept>

namespace kormela {

/// An error with a message and the place where it was raised.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message, std::source_location where = std::source_location::current());

    const std::source_location& where() const { return where_; }

private:
    std::source_location where_;
};

/// What a crash report tells of a failure.
struct Failure {
    QString message;
    QString stackTrace;

    static Failure of(const std::exception& exception);
};

/// The place of the call, in the form that `Failure::stackTrace` has.
QString traceback(std::source_location where = std::source_location::current());

} // namespace kormela
