/// The cells of one puzzle, with every answer wired to its letters.
#pragma once

#include "model/puzzle/Alphabet.h"
#include "model/puzzle/Cell.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace kormela {

/// Made by `GridCreator`. It owns the cells, which keep their addresses for as long as it lives.
class GridData {
public:
    using LetterGroup = std::vector<Letter*>;

    int getCols() const { return cols_; }
    int getRows() const { return rows_; }
    /// Null for an empty position and for one outside the grid.
    Cell* getCell(int x, int y) const;
    /// Null also for a clue.
    Letter* getLetter(int x, int y) const;
    /// The cells row by row, from left to right, for a range-based loop.
    std::vector<Cell*> getCellsIterator() const;

    /// The clues in the same order, which is that of "next" and "previous".
    const std::vector<Question*>& getQuestionsList() const { return questionList_; }
    const std::map<int, Question*>& getQuestionsListSortedById() const { return questionListSortedById_; }
    /// The number of solved clues.
    int getAnswerCount() const;
    /// The unsolved clue that lies nearest, the earlier of equals; null when all are solved.
    Question* getNearQuestion(const Cell& cell) const;
    /// Makes exactly those clues solved whose letters are all revealed.
    void fixLockQuestions();

    const std::map<QString, LetterGroup>& getIndexLetters() const { return indexLetters_; }
    /// The cells filed under a right letter; empty when there are none.
    const LetterGroup& getGroup(const QString& letter) const;
    const FoundAlphabet& getFoundAlphabet() const { return foundAlphabet_; }

    // The keyword mode. In the other editions these are empty.
    const Alphabet& getAlphabet() const { return alphabet_; }
    /// Numbers the found letters and the letter cells, and forgets which letters were in use.
    void setAlphabet(Alphabet alphabet);
    UsedAlphabet& getUsedAlphabet() { return usedAlphabet_; }
    /// The letters that came back revealed with the saved progress, with their numbers.
    Alphabet getRevealedAlphabet() const;

    /// JSON of [column, row, locked, entered letter] for each cell that is locked or has a letter entered.
    QString getDump() const;
    void loadDump(const QString& text);

private:
    friend class GridCreator;

    GridData(int cols, int rows);
    std::size_t indexOf(int x, int y) const;

    int cols_;
    int rows_;
    std::vector<std::unique_ptr<Cell>> grid_;
    std::vector<Question*> questionList_;
    std::map<int, Question*> questionListSortedById_;
    std::map<QString, LetterGroup> indexLetters_;
    FoundAlphabet foundAlphabet_;
    Alphabet alphabet_;
    UsedAlphabet usedAlphabet_;
};

} // namespace kormela
