/// What a puzzle view is told of the player's settings. A member that is left out counts as off.
#pragma once

#include "model/puzzle/Alphabet.h"

#include <optional>

namespace kormela::puzzle {

struct PuzzleViewOptions {
    std::optional<int> wideKetboard;
    std::optional<int> keyboardType;
    bool isBigQuestionbar = false;
    bool isEnlargeQuestion = false;
    bool isEnlargeImage = false;
    /// The grid follows the letters being entered.
    bool isMoveGrid = false;
    bool isAnimateInputLetters = false;
    std::optional<double> qBarHeight;
    std::optional<double> qBarFontsise;

    // The keyword mode's letters, sent alone while the puzzle loads.
    Alphabet alphabet;
    Alphabet usedAlphabet;
    FoundAlphabet foundAlphabet;
};

} // namespace kormela::puzzle
