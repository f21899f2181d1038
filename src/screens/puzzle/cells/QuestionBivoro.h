/// A clue of the editions that show no clue texts: a blank block that looks the same in every state.
#pragma once

#include "base/Constants.h"
#include "model/puzzle/Question.h"
#include "screens/puzzle/cells/Cell.h"

namespace kormela::puzzle::cells {

class QuestionBivoro final : public Cell {
public:
    QuestionBivoro(const kormela::Question& question, ui::Group& grid) : Cell(question, grid)
    {
        setRectColor(SCANWORD_QUESTION_CELL_COLOR);
    }

    void setState(STATE_CELL, const StateParams& = {}) override {}
};

} // namespace kormela::puzzle::cells
