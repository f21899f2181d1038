/// Draws a puzzle's grid as one group: the cells, the lines between them, the arrows and the selected answer's border.
#pragma once

#include "base/Deployment.h"
#include "engine/display/Group.h"
#include "screens/puzzle/cells/Cell.h"

#include <map>
#include <memory>
#include <utility>

namespace kormela {
class GridData;
class Zoom;
} // namespace kormela

namespace kormela::puzzle {

/// Columns and rows are counted from 1. Whatever is asked of a position without a cell is ignored.
class ViewGrid final : public ui::Group {
public:
    struct Options {
        Edition typeScanword = Edition::Plain;
        bool isDrawArrows = true;
        bool isDrawImageArrows = true;
        /// Where the pictures of the clues are.
        Folder systemDirectory = Folder::Documents;
    };

    /// The grid's cells are read for as long as the view is used.
    ViewGrid(ui::Stage& stage, const GridData& grid, const cells::CellListener& listener, const Options& options);

    void changeStateCell(int x, int y, STATE_CELL state);
    void setTextCell(int x, int y, const QString& text);
    /// Glides so that the cell comes as near to the middle of the screen as the zoom's margins allow.
    void moveGrid(int x, int y, const Zoom& zoom);
    /// From the answer's first letter to its last. It stays until the next call.
    void highlightAnswerBorder(int x1, int y1, int x2, int y2);
    cells::Cell* getCell(int x, int y) const;

    // These act on later changes only.
    void setAnimateInput(bool isOn) { textParams_.isAnimateInput = isOn; }
    void setEnlargeQuestion(bool isOn) { stateParams_.isEnlargeQuestion = isOn; }
    void setEnlargeImage(bool isOn) { stateParams_.isEnlargeImage = isOn; }

    /// How far an enlarged clue may reach over the grid's edge.
    double overhang() const;
    /// All columns and rows and no more, so that a clue which grows over the edge does not shift the grid.
    QRectF localBounds() const override { return box_; }

private:
    void addLines(const GridData& grid);
    void addArrows(const GridData& grid, const Options& options);

    Edition kind_;
    QRectF box_;
    std::map<std::pair<int, int>, std::unique_ptr<cells::Cell>> cellsGrid_;
    ui::Group& answerBorder_;
    cells::StateParams stateParams_;
    cells::TextParams textParams_;
};

} // namespace kormela::puzzle
