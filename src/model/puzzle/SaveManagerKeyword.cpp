/*
 * Restores a keyword puzzle by letter groups: one saved letter or one solved clue opens each cell
 * of the groups concerned and marks those letters as revealed in the used alphabet. The alphabet
 * is set before the base load, which starts the restoring.
 */
#include "model/puzzle/SaveManagerKeyword.h"

#include "model/puzzle/Alphabet.h"
#include "model/puzzle/GridData.h"
#include "model/puzzle/Letter.h"
#include "model/puzzle/Question.h"

namespace kormela {
namespace {

void restoreGroup(GridData& grid, const QString& letter)
{
    // A letter without cells in this grid leaves the used alphabet untouched.
    const GridData::LetterGroup& group = grid.getGroup(letter);
    if (group.empty())
        return;
    grid.getUsedAlphabet()[letter] = LetterUse::Revealed;
    for (Letter* cell : group)
        cell->setLock(true);
}

} // namespace

std::vector<SaveEntry> SaveManagerKeyword::load(GridData& grid, const File& folder)
{
    grid.setAlphabet(numberAlphabet(catalogueRow(folder).id));
    return SaveManager::load(grid, folder);
}

void SaveManagerKeyword::_loadLetter(GridData& grid, const SaveEntry& item)
{
    if (Letter* letter = grid.getLetter(item.col, item.row)) {
        letter->setLock(true);
        restoreGroup(grid, item.letter);
    }
}

void SaveManagerKeyword::revealAnswer(GridData& grid, Question& question)
{
    for (const Letter* letter : question.getLettersCells())
        restoreGroup(grid, letter->getRightChar());
}

} // namespace kormela
