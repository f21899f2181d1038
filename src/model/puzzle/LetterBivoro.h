/// A letter cell that offers two letters to choose from.
#pragma once

#include "model/puzzle/Letter.h"

#include <QString>

namespace kormela {

class LetterBivoro final : public Letter {
public:
    using Letter::Letter;

    /// The candidate in the upper left half.
    const QString& getUpperChar() const { return upperChar_; }
    void setUpperChar(const QString& character) { upperChar_ = character; }
    /// The candidate in the lower right half.
    const QString& getLowerChar() const { return lowerChar_; }
    void setLowerChar(const QString& character) { lowerChar_ = character; }

    /// The clue must be a `QuestionBivoro`.
    void fillChars(const Question& question, int position) override;

private:
    QString upperChar_;
    QString lowerChar_;
};

} // namespace kormela
