/// A letter cell that is split on its diagonal and offers a letter in each half, until the right one is revealed.
#pragma once

#include "screens/puzzle/cells/Cell.h"

#include <vector>

namespace kormela {
class LetterBivoro;
}

namespace kormela::ui {
class Polygon;
}

namespace kormela::puzzle::cells {

class LetterBivoro final : public Cell {
public:
    LetterBivoro(const kormela::LetterBivoro& letter, ui::Group& grid);

    /// Marks neither the selected word nor the active cell.
    void setState(STATE_CELL state, const StateParams& params = {}) override;
    /// A letter that is neither candidate leaves the earlier choice showing.
    void setText(const QString& letter, const TextParams& params = {}) override;

private:
    struct Half {
        ui::Polygon& triangle;
        ui::Text& text;
    };

    std::optional<QString> letterOfTap() const override;
    void addHalf(QPointF corner, const QString& candidate);
    void choose(const Half& chosen);
    void showSolved();

    const kormela::LetterBivoro& letter_;
    ui::Group& grid_;
    /// The upper and the lower one; none once the cell is solved.
    std::vector<Half> halves_;
    /// Null until then.
    ui::Text* text_ = nullptr;
};

} // namespace kormela::puzzle::cells
