/*
 * Puts "%" before each character that has a special meaning and copies the others unchanged.
 */
#include "kit/spare/String.h"

namespace kormela::spare::String {
namespace {

QString escape(const QString& text, QStringView special)
{
    QString escaped;
    for (const QChar character : text) {
        if (special.contains(character))
            escaped += u'%';
        escaped += character;
    }
    return escaped;
}

} // namespace

QString escapePattern(const QString& text)
{
    // Turns "1.5%" into "1%.5%%".
    return escape(text, u"%^$().[]*+-?");
}

QString escapeReplace(const QString& text)
{
    // Here a dot is plain: "1.5%" becomes "1.5%%".
    return escape(text, u"%");
}

} // namespace kormela::spare::String
