/// A letter cell of the keyword mode: a plain one with its letter's number in the corner.
#pragma once

#include "screens/puzzle/cells/Letter.h"

namespace kormela::puzzle::cells {

class LetterKeyword final : public Letter {
public:
    LetterKeyword(const kormela::Letter& letter, ui::Group& grid);

    /// The selected word is not marked.
    void setState(STATE_CELL state, const StateParams& params = {}) override;

private:
    void setColors(Color fill, Color ink) override;

    ui::Text& numberField_;
};

} // namespace kormela::puzzle::cells
