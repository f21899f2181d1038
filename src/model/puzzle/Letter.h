/// A cell that holds one letter of one answer, or of two that cross.
#pragma once

#include "model/puzzle/Cell.h"
#include "model/puzzle/ErrorReporter.h"

#include <QString>

#include <optional>
#include <vector>

namespace kormela {

class Letter : public Cell {
public:
    Letter(int x, int y) : Cell(x, y, 1, 1) {}

    TYPE_CELL getType() const override { return TYPE_CELL::letter; }
    /// Also makes the right letter the entered one.
    void setLock(bool flag) override;
    /// Marks the letter revealed but shows `shown`, right or not.
    void lockAs(const QString& shown);

    const QString& getRightChar() const { return rchar_; }
    void setRightChar(const QString& character) { rchar_ = character; }
    /// Empty while the player has entered nothing.
    const QString& getUserChar() const { return uchar_; }
    void setUserChar(const QString& character) { uchar_ = character; }
    /// The number that the keyword mode shows in the corner.
    std::optional<int> getIndexChar() const { return indexChar_; }
    void setIndexChar(std::optional<int> number) { indexChar_ = number; }
    /// Takes what the clue says of its answer's letter at `position`, counted from 1.
    virtual void fillChars(const Question& question, int position);

    /// At most two clues, the one that reached the letter first in front.
    const std::vector<Question*>& getQuesionsLinks() const { return qlink_; }
    /// A third clue takes the place of the second.
    void addQuestionLink(Question& question);
    bool isHaveQuestion(const Question* question) const;
    /// The crossing clue, or the only one. A letter of no clue is reported and gives null.
    Question* tryGetAnoutherQuestion(const Question* current, const ErrorReporter& sendError) const;
    /// The clue in a slot counted from 1, or the first when that slot is empty; null for a letter of no clue.
    Question* getQuestionCell(int slot = 1) const;
    /// The place of the letter, counted from 0, in the answer of that clue.
    std::optional<int> getPositionInQuestion(int slot = 1) const;

private:
    QString rchar_;
    QString uchar_;
    std::vector<Question*> qlink_;
    std::optional<int> indexChar_;
};

} // namespace kormela
