/// The rules of the keyword mode: all cells of one right letter form a group and behave as one.
#pragma once

#include "model/puzzle/GridData.h"
#include "model/puzzle/GridManager.h"

#include <QString>

namespace kormela {

/// A letter stands on one group at most. There is no auto-aim.
class GridManagerKeyword final : public GridManager {
public:
    using GridManager::GridManager;

    /// Ignores picture clues.
    void tapCell(int x, int y) override;

private:
    void _insertLetter(const QString& letter) override;
    void _lockLetter() override;
    void _backspace() override;
    void _setCharCellView(const Letter& letter, const QString& text) override;
    void _activateLetterView(const Letter& letter) override;

    /// Takes the letter for the active group, from another if need be. False when a revealed group has it.
    bool claim(const QString& letter);
    /// The first cell of the group that shows the letter; null when none does.
    const Letter* holderOf(const QString& letter) const;
    /// Frees the letter that was entered on an unrevealed cell.
    void release(const Letter& cell);
    bool solveQuestionsThroughGroup(const Letter& member);
    void solve(Question& question);

    const GridData::LetterGroup& groupOf(const Letter& member) const;
    void resetGroupStates(const Letter& member) const;
    void revealGroup(const Letter& member);
    void setGroupLetter(const Letter& member, const QString& letter);
};

} // namespace kormela
