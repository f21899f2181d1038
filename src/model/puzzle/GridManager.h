/// The rules of solving: turns taps and input into changes of the cells, and reports what the screen must show.
#pragma once

#include "model/puzzle/ErrorReporter.h"
#include "model/puzzle/GridEvent.h"
#include "model/puzzle/InputEvent.h"

#include <QString>

namespace kormela {

class GridData;

struct GridOptions {
    /// After the last letter the cursor wraps to the first unrevealed one.
    bool infinityInput = false;
    /// The cursor passes over revealed letters.
    bool skipLockLetters = false;
    /// Solving the selected clue selects another.
    bool autoAim = false;
    /// Backspace stays on the first letter instead of wrapping to the end.
    bool stopDeleteFirstLetter = false;
    /// Auto-aim takes the nearest unsolved clue instead of the next one.
    bool isUseNearQuestion = false;
};

enum class QuestionStep { next, previos };

/// The active letter, when there is one, always belongs to the selected clue.
class GridManager {
public:
    /// The grid must outlive the manager. Raises `Error` for an empty listener.
    GridManager(GridData& gridData, GridListener listener, ErrorReporter sendError = {});
    GridManager(const GridManager&) = delete;
    GridManager& operator=(const GridManager&) = delete;
    virtual ~GridManager() = default;

    void setOptions(const GridOptions& options) { options_ = options; }

    virtual void tapCell(int x, int y);
    /// Does nothing while no letter is active.
    void insertLetter(const InputEvent& event);
    /// Selects the next or previous unsolved clue.
    void changeQuestion(QuestionStep step);

    // Null when there is none.
    const Question* getSelectQuestion() const { return lastSelectQuestion_; }
    const Letter* getActiveCell() const { return lastActiveLetter_; }

    int getCountCompletedQuestions() const { return countCompleted_; }
    int getCountTotalQuestions() const;
    /// Not rounded; 0 for a puzzle without clues.
    double getPercentComplete() const;
    /// The ids of the solved clues, ascending, as the catalogue stores them.
    QString getJsonSaveIdWords() const;
    GridData& getGridData() const { return gridData_; }

protected:
    // The steps that the keyword mode replaces. The first three need an active letter.
    virtual void _insertLetter(const QString& letter);
    virtual void _lockLetter();
    virtual void _backspace();
    virtual void _setCharCellView(const Letter& letter, const QString& text);
    virtual void _activateLetterView(const Letter& letter);

    void _swichToNextLetter();
    void moveToNextClearLetter();
    void redrawSelection();
    void reportSolved();
    /// Shows the cell as one that is not selected.
    void showPlain(const Cell& cell) const;
    void emit(const GridEvent& event) const { listener_(event); }
    Letter& activeLetter() const { return *lastActiveLetter_; }

private:
    Question* _getQuestionByTapLetter(const Letter& letter) const;
    int _getCountCompletedQuestions() const;
    void _selectQuestionView(const Question& question) const;
    void _unselectQuestionView(const Question& question) const;

    /// Also makes the clue's first unrevealed letter the active one.
    void select(Question* question);
    Question* unsolvedNeighbour(QuestionStep step) const;
    /// Where the selection goes once the selected clue is solved.
    Question* autoAimTarget() const;
    bool solveQuestionsThrough(const Letter& letter);

    GridData& gridData_;
    GridListener listener_;
    ErrorReporter sendError_;
    GridOptions options_;
    Question* lastSelectQuestion_ = nullptr;
    Letter* lastActiveLetter_ = nullptr;
    int countCompleted_;
};

} // namespace kormela
