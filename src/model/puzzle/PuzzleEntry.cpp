#include "model/puzzle/PuzzleEntry.h"

#include "base/Error.h"
#include "base/Json.h"

namespace kormela {
namespace {

QString wrongValue(const QString& name)
{
    return name + u" wrong value"_qs;
}

} // namespace

QString textField(const QJsonValue& value, const QString& name)
{
    if (!value.isString())
        throw Error(wrongValue(name));
    return value.toString();
}

int wholeField(const QJsonValue& value, const QString& name)
{
    const auto number = json::toInt(value);
    if (!number)
        throw Error(wrongValue(name));
    return *number;
}

int gridField(const QJsonValue& value, const QString& name)
{
    const int number = wholeField(value, name);
    if (number < 1 || number > LARGEST_GRID_SIDE)
        throw Error(wrongValue(name));
    return number;
}

} // namespace kormela
