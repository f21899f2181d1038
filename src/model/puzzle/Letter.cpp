/*
 * Keeps a letter's right and entered characters, its lock and its links to clues. Links are held
 * in order of arrival, and the slot lookups and the position within an answer build on that order.
 */
#include "model/puzzle/Letter.h"

#include "model/puzzle/PuzzleText.h"
#include "model/puzzle/Question.h"

#include <algorithm>

namespace kormela {
namespace {

constexpr std::size_t MOST_LINKS = 2;

} // namespace

void Letter::setLock(bool flag)
{
    Cell::setLock(flag);
    // Happens for either flag, so unlocking also leaves the right letter entered.
    uchar_ = rchar_;
}

void Letter::lockAs(const QString& shown)
{
    // Calls the base class directly, since this class's own version would replace `shown` with the
    // right letter.
    Cell::setLock(true);
    uchar_ = shown;
}

void Letter::fillChars(const Question& question, int position)
{
    rchar_ = characterAt(question.getAnswerText(), position);
}

void Letter::addQuestionLink(Question& question)
{
    if (qlink_.size() == MOST_LINKS)
        qlink_.pop_back();
    qlink_.push_back(&question);
}

bool Letter::isHaveQuestion(const Question* question) const
{
    return std::ranges::find(qlink_, question) != qlink_.end();
}

Question* Letter::tryGetAnoutherQuestion(const Question* current, const ErrorReporter& sendError) const
{
    if (qlink_.empty()) {
        if (sendError)
            sendError(u"Count questions = 0"_qs, u"Scanword.Grid.Cells.Letters"_qs);
        return nullptr;
    }
    // With a single link, front and back are the same clue, so it is returned even when it is the
    // current one.
    return qlink_.front() == current ? qlink_.back() : qlink_.front();
}

Question* Letter::getQuestionCell(int slot) const
{
    if (qlink_.empty())
        return nullptr;
    return slot >= 1 && slot <= std::ssize(qlink_) ? qlink_[slot - 1] : qlink_.front();
}

std::optional<int> Letter::getPositionInQuestion(int slot) const
{
    const Question* question = getQuestionCell(slot);
    if (!question)
        return std::nullopt;
    // A letter in column 5 of an across clue whose offset is 3 has position 2.
    return question->getDirection() == Direction::Across ? getX() - question->getOffsetX()
                                                         : getY() - question->getOffsetY();
}

} // namespace kormela
