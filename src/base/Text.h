/// Small operations on texts: Russian plurals, cropping and transport encodings.
#pragma once

#include <QByteArray>
#include <QString>

namespace kormela {

/// A word as it follows 1, 2 and 5.
struct PluralForms {
    QString one;
    QString few;
    QString many;
};

QString getNumEnding(qint64 count, const PluralForms& forms);

/// With a leading zero below ten.
QString twoDigits(qint64 number);

/// Cuts at the first space or comma from `limit` bytes of UTF-8 on and adds "...".
QString cropText(const QString& text, qsizetype limit);

/// The columns that a fixed-width font gives the text: none for marks, controls and other invisible characters, two for
/// wide East Asian characters and emoji, one for every other character.
int displayWidth(const QString& text);

QString encodeToBase64(const QString& text);
QString decodeFromBase64(const QString& text);

/// Percent-encodes every byte but ASCII letters, digits and "_", with lower-case hexadecimal digits.
QString urlEscape(const QString& text);

} // namespace kormela
