/// The conventions of the texts in a puzzle's data file.
#pragma once

#include <QString>

namespace kormela {

/// Whether a clue's text names its picture.
bool isPictureName(const QString& text);

/// Turns each break mark "~" into a hyphen and a line break.
QString withLineBreaks(QString text);
/// Joins the lines, and the words that a hyphen splits at their ends; a break mark becomes a hyphen.
QString toOneLine(QString text);

/// The character at a position counted from 1, in code points; empty beyond the end.
QString characterAt(const QString& text, int position);

} // namespace kormela
