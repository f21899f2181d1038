/// What a keyboard, or a tap on a two-letter cell, asks of the active letter.
#pragma once

#include <QString>

#include <variant>

namespace kormela {

struct LetterInput {
    /// Empty clears the cell.
    QString letter;

    friend bool operator==(const LetterInput&, const LetterInput&) = default;
};

struct HintInput {
    friend bool operator==(const HintInput&, const HintInput&) = default;
};

struct BackspaceInput {
    friend bool operator==(const BackspaceInput&, const BackspaceInput&) = default;
};

using InputEvent = std::variant<LetterInput, HintInput, BackspaceInput>;

} // namespace kormela
