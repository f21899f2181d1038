/*
 * Takes the right letter and both candidates from one position of their three answers. The cast
 * comes first, so another clue type throws before anything is written.
 */
#include "model/puzzle/LetterBivoro.h"

#include "model/puzzle/PuzzleText.h"
#include "model/puzzle/QuestionBivoro.h"

namespace kormela {

void LetterBivoro::fillChars(const Question& question, int position)
{
    const auto& candidates = dynamic_cast<const QuestionBivoro&>(question);
    Letter::fillChars(question, position);
    upperChar_ = characterAt(candidates.getUpperAnswer(), position);
    lowerChar_ = characterAt(candidates.getLowerAnswer(), position);
}

} // namespace kormela
