/// Escapes texts for the search patterns and replacements in which "%" is the escape character.
#pragma once

#include <QString>

namespace kormela::spare::String {

/// The pattern that matches exactly the text.
QString escapePattern(const QString& text);
/// The replacement that stands for exactly the text.
QString escapeReplace(const QString& text);

} // namespace kormela::spare::String
