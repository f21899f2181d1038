/// A clue of the plain edition: its text, shrunk to fit the cell, which may grow while it is selected.
#pragma once

#include "screens/puzzle/cells/Cell.h"

namespace kormela::puzzle::cells {

class Question final : public Cell {
public:
    static constexpr double ENLARGED_SCALE = 1.3;

    Question(const kormela::Question& question, ui::Group& grid);

    void setState(STATE_CELL state, const StateParams& params = {}) override;
    void setTextQuestion(const QString& text) override;

private:
    void setColors(Color fill, Color ink);
    void enlarge();
    void restore();
    void place(QPointF center, double scale);

    const kormela::Question& question_;
    ui::Text& text_;
    bool isEnlarged_ = false;
};

} // namespace kormela::puzzle::cells
