/// The way into the chain of windows that follows a solved puzzle.
#pragma once

#include "platform/File.h"

#include <optional>

namespace kormela {

struct WinParams {
    int scanword_id = 0;
    /// The hints that were credited for the puzzle.
    int winReward = 0;
    /// False when the puzzle earned nothing, as the example does after its first solving: the chain then tells of no
    /// hints and reports no solving time.
    bool isPaid = true;
    /// The puzzle's folder, ending with a separator; without it, the one that the catalogue names.
    std::optional<QString> pathToScanword;
    Folder systemDirectory = Folder::Documents;
};

class WinFlow {
public:
    virtual ~WinFlow() = default;

    /// Starts a fresh chain. The catalogue must already hold the puzzle as solved, with its final time.
    virtual void init(const WinParams& params) = 0;
};

} // namespace kormela
