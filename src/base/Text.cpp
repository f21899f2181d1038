#include "base/Text.h"

#include <algorithm>

namespace kormela {

QString getNumEnding(qint64 count, const PluralForms& forms)
{
    const qint64 lastTwoDigits = (count % 100 + 100) % 100;
    const qint64 lastDigit = lastTwoDigits % 10;
    if (lastTwoDigits >= 11 && lastTwoDigits <= 19)
        return forms.many;
    if (lastDigit == 1)
        return forms.one;
    return lastDigit >= 2 && lastDigit <= 4 ? forms.few : forms.many;
}

QString twoDigits(qint64 number)
{
    return QString::number(number).rightJustified(2, u'0');
}

QString cropText(const QString& text, qsizetype limit)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() <= limit)
        return text;

    const auto isBreakAt = [&](qsizetype index) {
        return index >= 0 && index < bytes.size() && (bytes[index] == ' ' || bytes[index] == ',');
    };
    for (qsizetype kept = std::max<qsizetype>(limit, 0); kept <= bytes.size(); ++kept)
        if (isBreakAt(kept - 1) || isBreakAt(kept))
            return QString::fromUtf8(bytes.first(kept)) + u"..."_qs;
    return text;
}

QString encodeToBase64(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString decodeFromBase64(const QString& text)
{
    return QString::fromUtf8(QByteArray::fromBase64(text.toLatin1()));
}

QString urlEscape(const QString& text)
{
    QByteArray escaped;
    for (const char byte : text.toUtf8()) {
        const bool isPlain =
            (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '_';
        if (isPlain)
            escaped += byte;
        else
            escaped += '%' + QByteArray(1, byte).toHex();
    }
    return QString::fromLatin1(escaped);
}

} // namespace kormela
