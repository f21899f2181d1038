/*
 * Checks single JSON fields and returns them as plain values, with the field's name in the message
 * on failure. The grid check builds on the whole-number check and adds the range.
 */
#include "model/puzzle/PuzzleEntry.h"

#include "base/Json.h"
#include "base/Utils.h"

namespace kormela {
namespace {

QString wrongValue(const QString& name)
{
    return name + u" wrong value"_qs;
}

} // namespace

QString textField(const QJsonValue& value, const QString& name)
{
    Utils().assertString(value, wrongValue(name));
    return value.toString();
}

int wholeField(const QJsonValue& value, const QString& name)
{
    if (const auto number = json::toInt(value))
        return *number;
    // Tells apart two failures: a value that is no number stops here, and a number such as 2.5
    // goes on to the error below.
    Utils().assertNumber(value, wrongValue(name));
    Utils().error(wrongValue(name));
}

int gridField(const QJsonValue& value, const QString& name)
{
    const int number = wholeField(value, name);
    // The limit is the first argument: 0 fails here, and 257 fails the next check.
    Utils().assertGte(1, number, wrongValue(name));
    Utils().assertLte(LARGEST_GRID_SIDE, number, wrongValue(name));
    return number;
}

} // namespace kormela
