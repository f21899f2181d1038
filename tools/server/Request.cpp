#include "server/Request.h"

#include "base/Json.h"

#include <QList>

namespace kormela::server {

QString Request::path() const
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(target.split('?').first()));
}

Parameters::Parameters(const Request& request)
{
    // A "+" stays what it is, since Base64 values travel unescaped.
    for (const QByteArray& pair : request.target.split('?').value(1).split('&') + request.body.split('&'))
        if (const qsizetype equals = pair.indexOf('='); equals > 0)
            values_.insert(pair.first(equals), QByteArray::fromPercentEncoding(pair.sliced(equals + 1)));
}

QString Parameters::text(const char* key) const
{
    return QString::fromUtf8(values_.value(key));
}

QString Parameters::requiredText(const char* key) const
{
    if (values_.value(key).isEmpty())
        throw malformed(key);
    return text(key);
}

qint64 Parameters::integer(const char* key, qint64 least, qint64 most) const
{
    const auto number = json::toInteger(text(key));
    if (!number || *number < least || *number > most)
        throw malformed(key);
    return *number;
}

QString Parameters::base64(const char* key) const
{
    const auto bytes = QByteArray::fromBase64Encoding(values_.value(key), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        throw malformed(key);
    return QString::fromUtf8(*bytes);
}

QJsonValue Parameters::json(const char* key, QJsonValue::Type type) const
{
    const QJsonValue value = json::decode(values_.value(key));
    if (value.type() != type)
        throw malformed(key);
    return value;
}

Refusal malformed(const char* key)
{
    return {Status::BadRequest, u"%1 is missing or malformed"_qs.arg(QLatin1String(key))};
}

} // namespace kormela::server
