/*
 * Builds a clue from a checked entry and answers questions about its row of letter cells. The
 * cells are kept in answer order, and cursor moves search the part before or after a given letter
 * for one that is unrevealed or empty. Public indexes count from 1, and null means that no cell
 * fits. Entered text decides whether the answer is right, while the lock of each cell decides what
 * counts as revealed.
 */
#include "model/puzzle/Question.h"

#include "base/Json.h"
#include "model/puzzle/Letter.h"
#include "model/puzzle/PuzzleEntry.h"
#include "model/puzzle/PuzzleText.h"

#include <algorithm>
#include <span>

namespace kormela {
namespace {

using Letters = std::span<Letter* const>;

int spanOf(const QJsonValue& value, const QString& name)
{
    const auto span = json::toNumber(value);
    // A missing span or one below 1 counts as 1; a larger one must still pass the grid check, so
    // 300 raises an error.
    return span && *span >= 1 ? gridField(*span, name) : 1;
}

bool isUnlocked(const Letter* letter)
{
    return !letter->isLock();
}

bool isClear(const Letter* letter)
{
    return letter->getUserChar().isEmpty();
}

Letter* firstOf(Letters letters, bool (*isWanted)(const Letter*))
{
    const auto found = std::ranges::find_if(letters, isWanted);
    return found == letters.end() ? nullptr : *found;
}

Letter* lastOf(Letters letters, bool (*isWanted)(const Letter*))
{
    const auto found = std::find_if(letters.rbegin(), letters.rend(), isWanted);
    return found == letters.rend() ? nullptr : *found;
}

Letters before(Letters letters, const Letter& letter)
{
    // For a letter outside the clue the search ends at the end, so the result is the whole answer.
    return {letters.begin(), std::ranges::find(letters, &letter)};
}

Letters after(Letters letters, const Letter& letter)
{
    // For the third of five letters this skips 3 and leaves 2. The limit matters for a letter
    // outside the clue, where 5 + 1 would run past the end; the result is then empty.
    return letters.subspan(std::min(before(letters, letter).size() + 1, letters.size()));
}

QString withoutYo(QString text)
{
    return text.replace(u'Ё', u'Е');
}

} // namespace

// Any direction other than "h" means down. A field of the wrong kind raises an error, so no
// half-read clue comes into being.
Question::Question(const PuzzleEntry& entry, int id)
    : Cell(entry.x, entry.y, spanOf(entry.width, u"width"_qs), spanOf(entry.height, u"height"_qs)),
      questionText_(entry.question), answerText_(textField(entry.answer, u"answer"_qs)),
      direction_(textField(entry.direction, u"direction"_qs) == u"h" ? Direction::Across : Direction::Down),
      offsetX_(wholeField(entry.offsetX, u"offserX"_qs)), offsetY_(wholeField(entry.offsetY, u"offsetY"_qs)),
      arrowType_(wholeField(entry.arrowType, u"arrowType"_qs)), id_(id)
{}

QString Question::getQuestionText() const
{
    return withLineBreaks(questionText_);
}

QString Question::getQuestionTextLine() const
{
    return toOneLine(questionText_);
}

bool Question::isImage() const
{
    return isPictureName(questionText_);
}

QString Question::getAnswerTextEncrypted() const
{
    QString text;
    // Letters that are entered but not revealed show as asterisks too.
    for (const Letter* letter : lettersCells_)
        text += letter->isLock() ? letter->getRightChar() : u"*"_qs;
    return text;
}

Letter* Question::getLetterCellByIndex(int index) const
{
    // Neighbour lookups rely on this check: stepping past either end gives index 0 or one above
    // the count, and so null.
    return index >= 1 && index <= getCountLetters() ? lettersCells_[index - 1] : nullptr;
}

int Question::getIndexLetterCell(const Letter* letter) const
{
    const auto found = std::ranges::find(lettersCells_, letter);
    return found == lettersCells_.end() ? -1 : static_cast<int>(found - lettersCells_.begin()) + 1;
}

Letter* Question::getFirstUnlockLetter() const
{
    return firstOf(lettersCells_, isUnlocked);
}

Letter* Question::getFirstClearLetter() const
{
    return firstOf(lettersCells_, isClear);
}

Letter* Question::getLastUnlockLetter() const
{
    return lastOf(lettersCells_, isUnlocked);
}

Letter* Question::getNextLetter(const Letter& letter) const
{
    // A letter outside the clue has index -1, which becomes 0 here and gives null as well.
    return getLetterCellByIndex(getIndexLetterCell(&letter) + 1);
}

Letter* Question::getNextClearLetter(const Letter& letter) const
{
    return firstOf(after(lettersCells_, letter), isClear);
}

Letter* Question::getNextUnlockLetter(const Letter& letter) const
{
    return firstOf(after(lettersCells_, letter), isUnlocked);
}

Letter* Question::getPrevLetter(const Letter& letter) const
{
    return getLetterCellByIndex(getIndexLetterCell(&letter) - 1);
}

Letter* Question::getPrevUnlockLetter(const Letter& letter) const
{
    // For a letter outside the clue this searches the whole answer from its end.
    return lastOf(before(lettersCells_, letter), isUnlocked);
}

QString Question::getCurrentUserAnswer() const
{
    QString answer;
    for (const Letter* letter : lettersCells_)
        answer += letter->getUserChar();
    return answer;
}

bool Question::checkAnswerRight() const
{
    // Both sides are folded, so Е and Ё match either way. An empty cell adds nothing to the
    // entered text: "К", empty, "Т" reads as "КТ" and fails against "КОТ".
    return withoutYo(getCurrentUserAnswer()) == withoutYo(answerText_);
}

int Question::getCountTrueLetters() const
{
    // Counts revealed cells; a right letter that is merely entered does not count.
    return static_cast<int>(std::ranges::count_if(lettersCells_, &Letter::isLock));
}

void Question::lockQuestionLetters()
{
    // Locking writes the right letter into each cell, which a crossing clue shares. The clue's own
    // lock is left alone.
    for (Letter* letter : lettersCells_)
        letter->setLock(true);
}

} // namespace kormela
