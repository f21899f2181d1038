/*
 * Carries a message and its place of origin from the raise to the report; the text goes through
 * `std::runtime_error` as UTF-8 and is read back as such.
 */
#include "base/Error.h"

namespace kormela {

Error::Error(const QString& message, std::source_location where)
    : std::runtime_error(message.toStdString()), where_(where)
{}

Failure Failure::of(const std::exception& exception)
{
    // Null for exceptions of other types, which record no place; their trace stays empty.
    const auto* error = dynamic_cast<const Error*>(&exception);
    return {QString::fromUtf8(exception.what()), error ? traceback(error->where()) : QString()};
}

QString traceback(std::source_location where)
{
    // Keeps the last two parts of the path: "src/base/Error.cpp" gives "base/Error.cpp".
    const QString file = QString::fromUtf8(where.file_name()).section(u'/', -2);
    return u"%1:%2: in %3"_qs.arg(file, QString::number(where.line()), QString::fromUtf8(where.function_name()));
}

} // namespace kormela
