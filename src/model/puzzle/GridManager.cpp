/*
 * Turns taps, typed letters and hints into changes of the grid and reports them to one listener as
 * they happen. The selected clue and the active letter carry the state from call to call. An
 * active letter always comes with a selected clue, which the input methods rely on, but a selected
 * clue with nothing left to reveal has no active letter. Operations first send plain states and
 * texts, then redraw the selection, so that the highlight lands on top.
 */
#include "model/puzzle/GridManager.h"

#include "base/Json.h"
#include "base/Overloaded.h"
#include "base/Utils.h"
#include "model/puzzle/GridData.h"
#include "model/puzzle/Letter.h"
#include "model/puzzle/Question.h"

#include <QJsonArray>

#include <algorithm>
#include <utility>

namespace kormela {
namespace {

using namespace grid_event;
using enum STATE_CELL;

ChangeState stateOf(const Cell& cell, STATE_CELL state)
{
    return {cell.getX(), cell.getY(), state};
}

// The two-argument `arg` replaces both markers in one pass, so a "%2" inside the clue text stays
// as it is.
QString clueBarLine(const Question& question)
{
    const QString text = question.isImage() ? u"картинка"_qs : question.getQuestionTextLine();
    return u"%1 (%2)"_qs.arg(text, QString::number(question.getCountLetters()));
}

} // namespace

// The grid is held by reference and must outlive the manager. The solved count is taken here, so
// saved progress has to be loaded before; clues locked later from outside are not counted until
// the next solve.
GridManager::GridManager(GridData& gridData, GridListener listener, ErrorReporter sendError)
    : gridData_(gridData), listener_(std::move(listener)), sendError_(std::move(sendError)),
      countCompleted_(_getCountCompletedQuestions())
{
    // Tests the member, since the parameter has already been moved from.
    Utils().assertFunction(listener_);
}

void GridManager::tapCell(int x, int y)
{
    emit(ChangeState{x, y, SELECT});
    Cell* cell = gridData_.getCell(x, y);
    // The selection stays as it was, although the tapped position has already been reported as
    // selected.
    if (!cell) {
        emit(GridError{DATA_CELL_IS_NIL, x, y});
        return;
    }

    if (lastSelectQuestion_)
        _unselectQuestionView(*lastSelectQuestion_);
    if (Letter* letter = cell->asLetter()) {
        lastSelectQuestion_ = _getQuestionByTapLetter(*letter);
        lastActiveLetter_ = lastSelectQuestion_ ? letter : nullptr;
    } else if (Question* question = cell->asQuestion()) {
        select(question);
        if (question->isImage())
            emit(ZoomImage{question->getQuestionTextLine()});
    }
    // A clue without an unrevealed letter gets no active letter, so a tap on it sends neither
    // highlight nor clue bar line.
    if (lastActiveLetter_)
        redrawSelection();
}

void GridManager::insertLetter(const InputEvent& event)
{
    if (!lastActiveLetter_)
        return;
    std::visit(Overloaded{[this](const LetterInput& input) {
                              // The typed letter is dropped here: a key pressed on a revealed
                              // letter only moves on.
                              if (lastActiveLetter_->isLock())
                                  _swichToNextLetter();
                              else
                                  _insertLetter(input.letter);
                          },
                          [this](HintInput) { _lockLetter(); }, [this](BackspaceInput) { _backspace(); }},
               event);
}

void GridManager::changeQuestion(QuestionStep step)
{
    if (lastSelectQuestion_)
        _unselectQuestionView(*lastSelectQuestion_);
    select(unsolvedNeighbour(step));
    redrawSelection();
}

int GridManager::getCountTotalQuestions() const
{
    return static_cast<int>(gridData_.getQuestionsList().size());
}

double GridManager::getPercentComplete() const
{
    const int total = getCountTotalQuestions();
    // Multiplying first keeps whole percents exact; 29.0 / 100 * 100 would round down to 28.
    return total == 0 ? 0 : 100.0 * countCompleted_ / total;
}

QString GridManager::getJsonSaveIdWords() const
{
    QJsonArray ids;
    for (const auto& [id, question] : gridData_.getQuestionsListSortedById())
        if (question->isLock())
            ids.append(id);
    return QString::fromUtf8(json::encode(ids));
}

void GridManager::_insertLetter(const QString& letter)
{
    lastActiveLetter_->setUserChar(letter);
    _setCharCellView(*lastActiveLetter_, letter);

    // Taken before the check, which may lock the selected clue. The letter may instead solve only
    // the clue that crosses it; then the selection stays and moves on within the answer. Only when
    // the selected clue itself becomes solved does the aim go to another one.
    const bool wasSolved = lastSelectQuestion_->isLock();
    if (solveQuestionsThrough(*lastActiveLetter_)) {
        if (lastSelectQuestion_->isLock() != wasSolved)
            select(autoAimTarget());
        else
            moveToNextClearLetter();
        reportSolved();
    } else {
        _swichToNextLetter();
    }
    redrawSelection();
}

// Checks each clue that runs through the letter, since one entry at a crossing can finish both.
// Clues already solved are passed over, so they are not reported again.
bool GridManager::solveQuestionsThrough(const Letter& letter)
{
    bool isAnySolved = false;
    for (Question* question : letter.getQuesionsLinks()) {
        if (question->isLock() || !question->checkAnswerRight())
            continue;
        isAnySolved = true;
        question->setLock(true);
        for (Letter* solved : question->getLettersCells()) {
            // Only the shown text becomes Е; this step does not write to the entered letter.
            if (solved->getUserChar() == u"Ё")
                _setCharCellView(*solved, u"Е"_qs);
            solved->setLock(true);
        }
        // Comes after the locks, so that the clue and its letters are shown as locked and not as
        // clear.
        _unselectQuestionView(*question);
    }
    return isAnySolved;
}

void GridManager::_lockLetter()
{
    Letter& letter = *lastActiveLetter_;
    if (!letter.isLock()) {
        // Sent before the lock, so that the listener still finds the letter hidden and the counts
        // as they were.
        emit(InsertHintLetter{{&letter}, countCompleted_, getCountTotalQuestions()});
        letter.setLock(true);
    }
    // From here a hint runs like a typed letter, with the same check and move. On a letter already
    // revealed it sends no hint event but still moves on.
    _insertLetter(letter.getRightChar());
}

void GridManager::_backspace()
{
    Letter& letter = *lastActiveLetter_;
    // A revealed letter keeps its text, but the step back below still takes place.
    if (!letter.isLock()) {
        letter.setUserChar({});
        _setCharCellView(letter, {});
    }

    const Question& question = *lastSelectQuestion_;
    const bool isSkipping = options_.skipLockLetters;
    if (Letter* previous = isSkipping ? question.getPrevUnlockLetter(letter) : question.getPrevLetter(letter))
        lastActiveLetter_ = previous;
    else if (!options_.stopDeleteFirstLetter)
        lastActiveLetter_ = isSkipping ? question.getLastUnlockLetter() : question.getLastLetter();
    redrawSelection();
}

void GridManager::_swichToNextLetter()
{
    const Question& question = *lastSelectQuestion_;
    const Letter& letter = *lastActiveLetter_;
    if (Letter* next = options_.skipLockLetters ? question.getNextUnlockLetter(letter) : question.getNextLetter(letter))
        lastActiveLetter_ = next;
    else if (options_.infinityInput)
        lastActiveLetter_ = question.getFirstUnlockLetter();
    redrawSelection();
}

// Unlike `_swichToNextLetter`, follows no options and does not redraw, which is left to the
// caller.
void GridManager::moveToNextClearLetter()
{
    lastActiveLetter_ = lastSelectQuestion_->getNextClearLetter(*lastActiveLetter_);
}

// Sets both pointers together, so that the active letter cannot belong to a former clue. Null
// clears both. The caller has to unselect the old view before and redraw after.
void GridManager::select(Question* question)
{
    lastSelectQuestion_ = question;
    lastActiveLetter_ = question ? question->getFirstUnlockLetter() : nullptr;
}

Question* GridManager::_getQuestionByTapLetter(const Letter& letter) const
{
    const auto& links = letter.getQuesionsLinks();
    // A second tap on the active letter asks for the other clue through it. A letter without clues
    // must also leave here, because `links.back()` below needs at least one.
    if (&letter == lastActiveLetter_ || links.empty())
        return letter.tryGetAnoutherQuestion(lastSelectQuestion_, sendError_);
    if (letter.isHaveQuestion(lastSelectQuestion_))
        return lastSelectQuestion_;
    // Prefers the clue whose first clear letter is the tapped one, so a tap where an answer goes
    // on picks that answer. Failing that, the last linked clue wins.
    const auto continued = std::ranges::find(links, &letter, &Question::getFirstClearLetter);
    return continued != links.end() ? *continued : links.back();
}

Question* GridManager::unsolvedNeighbour(QuestionStep step) const
{
    std::vector<Question*> round = gridData_.getQuestionsList();
    if (step == QuestionStep::previos)
        std::ranges::reverse(round);
    // Puts the current clue last, so the search wraps round and comes back to it only at the end.
    // With clues 1 to 4 and 3 current, forward gives 4, 1, 2, 3 and backward 2, 1, 4, 3. With
    // nothing selected, the search starts at the head of the list.
    if (const auto current = std::ranges::find(round, lastSelectQuestion_); current != round.end())
        std::ranges::rotate(round, current + 1);
    const auto unsolved = std::ranges::find_if_not(round, &Question::isLock);
    return unsolved != round.end() ? *unsolved : lastSelectQuestion_;
}

Question* GridManager::autoAimTarget() const
{
    if (!options_.autoAim)
        return lastSelectQuestion_;
    // Measured from the letter just entered, so this must run before the selection changes. When
    // all clues are solved, the nearest is null and the selection is cleared, whereas the
    // neighbour search keeps the current clue.
    return options_.isUseNearQuestion ? gridData_.getNearQuestion(*lastActiveLetter_)
                                      : unsolvedNeighbour(QuestionStep::next);
}

int GridManager::_getCountCompletedQuestions() const
{
    return gridData_.getAnswerCount();
}

void GridManager::reportSolved()
{
    // Counted afresh, because one entry can solve more than one clue.
    countCompleted_ = _getCountCompletedQuestions();
    emit(QuestionComplete{countCompleted_, getCountTotalQuestions()});
}

// The active letter comes second because it is also among the letters of the clue, whose selected
// state would otherwise cover it.
void GridManager::redrawSelection()
{
    if (lastSelectQuestion_)
        _selectQuestionView(*lastSelectQuestion_);
    if (lastActiveLetter_)
        _activateLetterView(*lastActiveLetter_);
}

void GridManager::_selectQuestionView(const Question& question) const
{
    emit(stateOf(question, SELECT));
    emit(ChangeQuestion{clueBarLine(question)});
    const auto& letters = question.getLettersCells();
    for (const Letter* letter : letters)
        emit(stateOf(*letter, letter->isLock() ? LOCK_AND_SELECT : SELECT));
    // `front` and `back` are undefined on an empty list.
    if (!letters.empty())
        emit(HighlightAnswerBorder{letters.front()->getX(), letters.front()->getY(), letters.back()->getX(),
                                   letters.back()->getY()});
}

// Also resets letters shared with a crossing clue that may still be selected, so a redraw of the
// selection has to follow.
void GridManager::_unselectQuestionView(const Question& question) const
{
    showPlain(question);
    for (const Letter* letter : question.getLettersCells())
        showPlain(*letter);
}

void GridManager::showPlain(const Cell& cell) const
{
    emit(stateOf(cell, cell.isLock() ? LOCK : CLEAR));
}

void GridManager::_activateLetterView(const Letter& letter)
{
    emit(stateOf(letter, letter.isLock() ? LOCK_AND_ACTIVE : ACTIVE));
}

void GridManager::_setCharCellView(const Letter& letter, const QString& text)
{
    emit(ChangeTextCell{letter.getX(), letter.getY(), text});
}

} // namespace kormela
