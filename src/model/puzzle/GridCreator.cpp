/*
 * Turns puzzle entries into a wired grid in two passes. The first puts a cell object on each
 * listed position; the second follows each answer from its clue and links clue and letters both
 * ways. Wiring has to wait until the cells are placed, since an answer may run over letters listed
 * after its clue. The builders choose the cell classes, so both editions share these steps.
 */
#include "model/puzzle/GridCreator.h"

#include "base/Error.h"
#include "base/Utils.h"
#include "model/puzzle/LetterBivoro.h"
#include "model/puzzle/QuestionBivoro.h"

#include <algorithm>

namespace kormela {
namespace {

template <class LetterClass>
std::unique_ptr<Letter> buildLetter(const PuzzleEntry& entry)
{
    return std::make_unique<LetterClass>(entry.x, entry.y);
}

template <class QuestionClass>
std::unique_ptr<Question> buildQuestion(const PuzzleEntry& entry, int id)
{
    return std::make_unique<QuestionClass>(entry, id);
}

} // namespace

const CellBuilders PLAIN_CELLS{buildLetter<Letter>, buildQuestion<Question>};
const CellBuilders BIVORO_CELLS{buildLetter<LetterBivoro>, buildQuestion<QuestionBivoro>};

GridData GridCreator::create(const std::vector<PuzzleEntry>& entries, const CellBuilders& builders)
{
    // Has to come before the size is worked out, because `std::ranges::max` on an empty range is
    // undefined.
    Utils().assertGt(0, static_cast<double>(entries.size()));
    GridData grid(std::ranges::max(entries, {}, &PuzzleEntry::x).x, std::ranges::max(entries, {}, &PuzzleEntry::y).y);
    placeCells(grid, entries, builders);
    for (Cell* cell : grid.getCellsIterator()) {
        if (Question* question = cell->asQuestion()) {
            grid.questionList_.push_back(question);
            grid.questionListSortedById_.emplace(question->getId(), question);
            wireAnswer(grid, *question);
        }
    }
    return grid;
}

void GridCreator::placeCells(GridData& grid, const std::vector<PuzzleEntry>& entries, const CellBuilders& builders)
{
    // Ids follow the order of the entries, not the place in the grid. Saved lists of solved clues
    // hold these ids, so a new order would make them point to other clues.
    int nextId = 1;
    for (const PuzzleEntry& entry : entries) {
        std::unique_ptr<Cell>& place = grid.grid_.at(grid.indexOf(entry.x, entry.y));
        // A clue takes the place whatever stands there, while a letter only fills an empty one, so
        // a crossing listed twice keeps its first cell.
        if (entry.isClue)
            place = builders.questionBuilder(entry, nextId++);
        else if (!place)
            place = builders.letterBuilder(entry);
    }
}

void GridCreator::wireAnswer(GridData& grid, Question& question)
{
    // Counts code points, so a character outside the basic plane takes one cell, not two.
    const qsizetype length = question.getAnswerText().toUcs4().size();
    int x = question.getOffsetX();
    int y = question.getOffsetY();
    for (int position = 1; position <= length; ++position) {
        Letter* letter = grid.getLetter(x, y);
        if (!letter)
            throw Error(u"The answer of clue %1 finds no letter cell at %2, %3"_qs.arg(question.getId()).arg(x).arg(y));

        // Read before the link is added. A letter at a crossing is reached once per answer but
        // must be filed in its group only once.
        const bool isReachedFirst = letter->getQuesionsLinks().empty();
        letter->addQuestionLink(question);
        letter->fillChars(question, position);
        question.addLetterCell(*letter);
        grid.foundAlphabet_.try_emplace(letter->getRightChar());
        if (isReachedFirst)
            grid.indexLetters_[letter->getRightChar()].push_back(letter);

        // An across answer of three letters from 4, 2 visits 4, 2, then 5, 2, then 6, 2.
        ++(question.getDirection() == Direction::Across ? x : y);
    }
}

} // namespace kormela
