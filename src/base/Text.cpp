#include "base/Text.h"

#include <QList>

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

namespace {

int columnsOf(char32_t code)
{
    // The Hangul vowels and finals that join the preceding letter.
    if ((code >= 0x1160 && code <= 0x11FF) || code == 0x200B)
        return 0;
    switch (QChar::category(code)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
        return 0;
    case QChar::Other_Format:
        return code == 0x00AD ? 1 : 0;
    default:
        break;
    }
    struct Range {
        char32_t first;
        char32_t last;
    };
    static constexpr Range WIDE[]{{0x1100, 0x115F},   {0x2329, 0x232A},  {0x2E80, 0x303E},   {0x3040, 0xA4CF},
                                  {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},  {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
                                  {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},  {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF},
                                  {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD}};
    const bool isWide =
        std::ranges::any_of(WIDE, [code](Range range) { return code >= range.first && code <= range.last; });
    return isWide ? 2 : 1;
}

} // namespace

int displayWidth(const QString& text)
{
    int width = 0;
    for (const char32_t code : text.toUcs4())
        width += columnsOf(code);
    return width;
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
