/// The numbers that the keyword mode gives to letters, and which letters are taken.
#pragma once

#include <QString>

#include <map>
#include <optional>

namespace kormela {

using Alphabet = std::map<QString, int>;

/// The right letters that occur in a puzzle. Only the keyword mode gives them numbers.
using FoundAlphabet = std::map<QString, std::optional<int>>;

enum class LetterUse {
    /// Entered by the player or opened by a hint since the puzzle was opened.
    Entered,
    /// Came back revealed with the saved progress.
    Revealed,
};
/// A letter that stands on no group is absent.
using UsedAlphabet = std::map<QString, LetterUse>;

/// The numbers 1 to 33 dealt to the Russian capitals, the same for one puzzle on every machine.
Alphabet numberAlphabet(qint64 puzzleId);

std::optional<int> numberOf(const Alphabet& alphabet, const QString& letter);

} // namespace kormela
