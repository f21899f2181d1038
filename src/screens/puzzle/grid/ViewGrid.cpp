/*
 * Builds a view for each cell of a puzzle, of a class chosen by the edition and the kind of cell,
 * and keeps them in a map by column and row. Later calls look a cell up through getCell and pass
 * the change on to it, together with the current animation and enlargement settings. The group
 * moves by its anchor, a fraction of its own size, which moveGrid gets from the zoom.
 */
#include "screens/puzzle/grid/ViewGrid.h"

#include "base/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "kit/zoom/Zoom.h"
#include "model/puzzle/GridData.h"
#include "model/puzzle/LetterBivoro.h"
#include "model/puzzle/Question.h"
#include "screens/puzzle/cells/Image.h"
#include "screens/puzzle/cells/LetterBivoro.h"
#include "screens/puzzle/cells/LetterKeyword.h"
#include "screens/puzzle/cells/Question.h"
#include "screens/puzzle/cells/QuestionBivoro.h"

namespace kormela::puzzle {
namespace {

constexpr double S = SCANWORD_CELL_SIZE;
constexpr double LINE_WIDTH = S * 0.05;
constexpr double BORDER_WIDTH = 6;
constexpr Milliseconds MOVE_TIME = 250ms;

std::unique_ptr<cells::Cell> makeLetterView(const Letter& letter, ui::Group& grid, Edition edition)
{
    // The cast is to a reference and throws if the letter is of another class, so the edition has
    // to match the data.
    if (edition == Edition::Bivoro)
        return std::make_unique<cells::LetterBivoro>(dynamic_cast<const LetterBivoro&>(letter), grid);
    if (edition == Edition::Keyword)
        return std::make_unique<cells::LetterKeyword>(letter, grid);
    return std::make_unique<cells::Letter>(letter, grid);
}

std::unique_ptr<cells::Cell> makeClueView(const Question& question, ui::Group& grid, const ViewGrid::Options& options)
{
    // Pictures are tested first, because they get the same view in all editions.
    if (question.isImage())
        return std::make_unique<cells::Image>(question, grid, options.systemDirectory);
    if (options.typeScanword == Edition::Plain)
        return std::make_unique<cells::Question>(question, grid);
    return std::make_unique<cells::QuestionBivoro>(question, grid);
}

} // namespace

// The box starts at (S, S) because columns and rows count from 1. Three columns and two rows span
// S to 4S across and S to 3S down.
ViewGrid::ViewGrid(ui::Stage& stage, const GridData& grid, const cells::CellListener& listener, const Options& options)
    : Group(stage), kind_(options.typeScanword), box_(S, S, grid.getCols() * S, grid.getRows() * S),
      answerBorder_(cacheWhileMoving())
{
    setAnchorChildren(true);
    // The border lies around cells that must still get their touches.
    answerBorder_.setTouchable(false);
    for (const Cell* cell : grid.getCellsIterator()) {
        // A cell that is no letter has to be a question, as the result is used without a check.
        auto view = cell->asLetter() ? makeLetterView(*cell->asLetter(), *this, options.typeScanword)
                                     : makeClueView(*cell->asQuestion(), *this, options);
        if (cell->isLock())
            view->setState(STATE_CELL::LOCK);
        view->addTouchListener(listener);
        // The map owns the views. A second cell at the same position would replace the first one's
        // view.
        cellsGrid_[{cell->getX(), cell->getY()}] = std::move(view);
    }
    addLines(grid);
    addArrows(grid, options);
}

void ViewGrid::changeStateCell(int x, int y, STATE_CELL state)
{
    if (cells::Cell* cell = getCell(x, y))
        cell->setState(state, stateParams_);
}

void ViewGrid::setTextCell(int x, int y, const QString& text)
{
    if (cells::Cell* cell = getCell(x, y))
        cell->setText(text, textParams_);
}

void ViewGrid::moveGrid(int x, int y, const Zoom& zoom)
{
    const cells::Cell* cell = getCell(x, y);
    if (!cell)
        return;
    const QPointF center = cell->getView().position() - box_.topLeft();
    // Turns the cell's place into a fraction of the grid and takes it relative to the present
    // anchor. In a grid of 10 columns, a cell centred 2.5 S from the left edge gives 0.25; with
    // the anchor at 0.5 the zoom is asked about -0.25.
    const QPointF target = zoom.calcAnchor(QPointF(center.x() / width(), center.y() / height()) - anchor());
    // Done even if the target is the present anchor, or an earlier glide would carry the grid on
    // past it.
    cancelTransitions();
    if (target != anchor())
        transitionTo({.time = MOVE_TIME, .anchorX = target.x(), .anchorY = target.y()});
}

void ViewGrid::highlightAnswerBorder(int x1, int y1, int x2, int y2)
{
    const cells::Cell* first = getCell(x1, y1);
    const cells::Cell* last = getCell(x2, y2);
    // A missing end leaves the earlier border in place, as nothing has been cleared yet.
    if (!first || !last)
        return;
    answerBorder_.clear();
    // The union of the two end boxes covers the whole answer: from (2, 3) to (5, 3) it is four
    // cells wide and one high. The ends may come in either order.
    const QRectF box = cells::boxOf(first->getDataCell()) | cells::boxOf(last->getDataCell());
    answerBorder_.addRect(box.center(), box.size(), TRANSPARENT)
        .setStroke(BORDER_WIDTH, SCANWORD_HIGHLIGHT_STROKE_COLOR);
}

cells::Cell* ViewGrid::getCell(int x, int y) const
{
    const auto found = cellsGrid_.find({x, y});
    return found == cellsGrid_.end() ? nullptr : found->second.get();
}

double ViewGrid::overhang() const
{
    // In the grid's own units, before any zoom. A scale of 1.5 would give half a cell; other
    // editions, or the option turned off, give 0.
    const bool cluesGrow = kind_ == Edition::Plain && stateParams_.isEnlargeQuestion;
    return cluesGrow ? (cells::Question::ENLARGED_SCALE - 1) * S : 0;
}

/// Each cell draws its top and left edges, and the last one closes the frame.
void ViewGrid::addLines(const GridData& grid)
{
    const auto addLine = [this](QPointF from, QPointF to) {
        add<ui::Line>(from, to, LINE_WIDTH, SCANWORD_CELL_STROKE_COLOR);
    };
    // An edge between two neighbours is thus drawn once, by the right or the lower one.
    for (const Cell* cell : grid.getCellsIterator()) {
        const QRectF box = cells::boxOf(*cell);
        addLine(box.topLeft(), box.topRight());
        addLine(box.topLeft(), box.bottomLeft());
    }
    if (grid.getCell(grid.getCols(), grid.getRows())) {
        addLine(box_.bottomLeft(), box_.bottomRight());
        addLine(box_.topRight(), box_.bottomRight());
    }
}

void ViewGrid::addArrows(const GridData& grid, const Options& options)
{
    for (const Question* question : grid.getQuestionsList())
        if (question->isImage() ? options.isDrawImageArrows : options.isDrawArrows)
            addImage({question->getOffsetX() * S, question->getOffsetY() * S, ui::TOP_LEFT},
                     u"%1%2.png"_qs.arg(SCANWORD_ARROWS_DIR).arg(question->getArrowType()), QSizeF(S, S));
}

} // namespace kormela::puzzle
