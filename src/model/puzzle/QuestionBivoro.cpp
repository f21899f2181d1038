/*
 * Builds a clue by delegation: the braced list reads the upper candidates, then the lower, and
 * only then does the base class read the entry.
 */
#include "model/puzzle/QuestionBivoro.h"

#include "model/puzzle/PuzzleEntry.h"

#include <utility>

namespace kormela {

QuestionBivoro::QuestionBivoro(const PuzzleEntry& entry, int id)
    : QuestionBivoro(entry, id,
                     {textField(entry.answerUpper, u"answerUpper"_qs), textField(entry.answerLower, u"answerLower"_qs)})
{}

QuestionBivoro::QuestionBivoro(const PuzzleEntry& entry, int id, Candidates candidates)
    : Question(entry, id), candidates_(std::move(candidates))
{}

} // namespace kormela
