/// A letter cell of the plain edition: one large letter on the colour of the cell's state.
#pragma once

#include "base/Constants.h"
#include "screens/puzzle/cells/Cell.h"

namespace kormela::puzzle::cells {

inline constexpr double LETTER_FONT_SIZE = SCANWORD_CELL_SIZE * 0.6;

class Letter : public Cell {
public:
    Letter(const kormela::Letter& letter, ui::Group& grid);

    void setState(STATE_CELL state, const StateParams& params = {}) override;
    void setText(const QString& letter, const TextParams& params = {}) override;

protected:
    virtual void setColors(Color fill, Color ink);

private:
    ui::Text& text_;
};

} // namespace kormela::puzzle::cells
