/// A picture clue, darkened once it is solved. Without its picture it is a blank block.
#pragma once

#include "platform/File.h"
#include "screens/puzzle/cells/Cell.h"

namespace kormela::puzzle::cells {

class Image final : public Cell {
public:
    /// `base` is the folder that the puzzle was read from.
    Image(const kormela::Question& question, ui::Group& grid, Folder base);

    void setState(STATE_CELL state, const StateParams& params = {}) override;
};

} // namespace kormela::puzzle::cells
