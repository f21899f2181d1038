/*
 * Applies taps, typed letters, hints and backspace to whole groups of cells, found through the
 * right letter that their cells share. A typed letter must first be claimed in the grid's used
 * alphabet, which may take it from another group; then it is written to the group, and clues that
 * it completes are solved. The used alphabet and the cells' entered letters have to change
 * together, because later claims compare the two. Releasing a letter reads it from the cell, so it
 * comes before the cell is cleared or revealed.
 */
#include "model/puzzle/GridManagerKeyword.h"

#include "model/puzzle/Letter.h"
#include "model/puzzle/Question.h"

namespace kormela {

void GridManagerKeyword::tapCell(int x, int y)
{
    const Cell* cell = getGridData().getCell(x, y);
    // Such a tap leaves before anything is repainted, so the current selection stays as it was.
    if (const Question* question = cell ? cell->asQuestion() : nullptr; question && question->isImage())
        return;
    // The old group is painted plain first, since the base class may make another letter the
    // active one.
    if (const Letter* active = getActiveCell())
        resetGroupStates(*active);
    GridManager::tapCell(x, y);
}

void GridManagerKeyword::_lockLetter()
{
    const Letter& active = activeLetter();
    if (!active.isLock()) {
        emit(grid_event::InsertHintLetter{.letters = {&active}});
        // A wrong letter gives way. The right one is freed too, or it would be refused below as already revealed.
        release(active);
        // Must follow the release, which skips revealed cells. The insertion below then finds the
        // right letter free, or takes it from an unrevealed group.
        revealGroup(active);
    }
    _insertLetter(active.getRightChar());
}

void GridManagerKeyword::_insertLetter(const QString& letter)
{
    if (!claim(letter))
        return;
    // This reference stays with the cell that receives the letter, even when the cursor moves on
    // below.
    const Letter& active = activeLetter();
    setGroupLetter(active, letter);

    const Question& question = *getSelectQuestion();
    const bool wasSolved = question.isLock();
    if (letter == active.getRightChar() && solveQuestionsThroughGroup(active)) {
        // The cursor advances only if the selected clue's own state is unchanged, as when the
        // letter completed just a crossing clue.
        if (question.isLock() == wasSolved)
            moveToNextClearLetter();
        reportSolved();
    } else {
        resetGroupStates(active);
        _swichToNextLetter();
    }
    _setCharCellView(active, letter);
    redrawSelection();
}

void GridManagerKeyword::_backspace()
{
    const Letter& active = activeLetter();
    resetGroupStates(active);
    // Reads the entered letter, so it must run before the group is emptied. A revealed group keeps
    // both its letter and its claim.
    release(active);
    if (!active.isLock())
        setGroupLetter(active, {});
    GridManager::_backspace();
}

bool GridManagerKeyword::claim(const QString& letter)
{
    UsedAlphabet& used = getGridData().getUsedAlphabet();
    // Typing a group's own letter again also comes through here: the group is emptied, then given
    // the letter anew.
    if (const Letter* holder = used.contains(letter) ? holderOf(letter) : nullptr) {
        if (holder->isLock())
            return false;
        _setCharCellView(*holder, {});
        setGroupLetter(*holder, {});
    }
    release(activeLetter());
    if (!letter.isEmpty())
        used[letter] = LetterUse::Entered;
    return true;
}

const Letter* GridManagerKeyword::holderOf(const QString& letter) const
{
    // A hint can reveal a letter that the player has put on another group. That group is the one to give it up.
    const Letter* holder = nullptr;
    // The first cell speaks for its group because letters and reveals are written to all its
    // cells. A revealed match gives way to a later one; an unrevealed match stays.
    for (const auto& [rightLetter, group] : getGridData().getIndexLetters())
        if (group.front()->getUserChar() == letter && (!holder || holder->isLock()))
            holder = group.front();
    return holder;
}

void GridManagerKeyword::release(const Letter& cell)
{
    if (!cell.isLock())
        getGridData().getUsedAlphabet().erase(cell.getUserChar());
}

bool GridManagerKeyword::solveQuestionsThroughGroup(const Letter& member)
{
    bool isAnySolved = false;
    for (const Letter* cell : groupOf(member)) {
        for (Question* question : cell->getQuesionsLinks()) {
            // A clue that holds two cells of the group comes up twice; its lock, set by the first
            // pass, stops a second solve.
            if (!question->isLock() && question->checkAnswerRight()) {
                solve(*question);
                isAnySolved = true;
            }
        }
    }
    return isAnySolved;
}

void GridManagerKeyword::solve(Question& question)
{
    question.setLock(true);
    for (const Letter* letter : question.getLettersCells()) {
        if (!letter->isLock()) {
            revealGroup(*letter);
            // Sent after the reveal, because the event carries the lock state. The text can change
            // too: the answer check accepts Е for Ё, and revealing writes the right letter.
            _setCharCellView(*letter, letter->getRightChar());
        }
        resetGroupStates(*letter);
    }
}

void GridManagerKeyword::_setCharCellView(const Letter& letter, const QString& text)
{
    for (const Letter* cell : groupOf(letter))
        emit(grid_event::ChangeTextCell{cell->getX(), cell->getY(), text,
                                        KeywordParams{cell->getIndexChar(), cell->isLock()}});
}

void GridManagerKeyword::_activateLetterView(const Letter& letter)
{
    for (const Letter* cell : groupOf(letter))
        GridManager::_activateLetterView(*cell);
}

const GridData::LetterGroup& GridManagerKeyword::groupOf(const Letter& member) const
{
    return getGridData().getGroup(member.getRightChar());
}

void GridManagerKeyword::resetGroupStates(const Letter& member) const
{
    for (const Letter* cell : groupOf(member))
        showPlain(*cell);
}

void GridManagerKeyword::revealGroup(const Letter& member)
{
    // Locking a cell also overwrites its entered letter with the right one.
    for (Letter* cell : groupOf(member))
        cell->setLock(true);
}

void GridManagerKeyword::setGroupLetter(const Letter& member, const QString& letter)
{
    for (Letter* cell : groupOf(member))
        cell->setUserChar(letter);
}

} // namespace kormela
