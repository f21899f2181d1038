/// How a value of any kind is written in a message.
#pragma once

#include "base/Json.h"

#include <QJsonValue>
#include <QString>

namespace kormela {

inline QString toDisplayText(const QJsonValue& value)
{
    if (value.isNull() || value.isUndefined())
        return u"nil"_qs;
    if (value.isBool())
        return value.toBool() ? u"true"_qs : u"false"_qs;
    return json::toText(value).value_or(QString::fromUtf8(json::encode(value)));
}

} // namespace kormela
