/// A clue that also knows the two candidates for each letter of its answer.
#pragma once

#include "model/puzzle/Question.h"

#include <QString>

namespace kormela {

class QuestionBivoro final : public Question {
public:
    QuestionBivoro(const PuzzleEntry& entry, int id);

    const QString& getUpperAnswer() const { return candidates_.answerUpper; }
    const QString& getLowerAnswer() const { return candidates_.answerLower; }

private:
    struct Candidates {
        QString answerUpper;
        QString answerLower;
    };

    /// Taking the candidates as an argument has them checked before the rest of the entry.
    QuestionBivoro(const PuzzleEntry& entry, int id, Candidates candidates);

    Candidates candidates_;
};

} // namespace kormela
