/*
 * Narrows a cell to a letter or clue by its run-time class, outside the header because
 * `dynamic_cast` needs both classes complete.
 */
#include "model/puzzle/Cell.h"

#include "model/puzzle/Letter.h"
#include "model/puzzle/Question.h"

namespace kormela {

Letter* Cell::asLetter()
{
    return dynamic_cast<Letter*>(this);
}

const Letter* Cell::asLetter() const
{
    return dynamic_cast<const Letter*>(this);
}

Question* Cell::asQuestion()
{
    return dynamic_cast<Question*>(this);
}

const Question* Cell::asQuestion() const
{
    return dynamic_cast<const Question*>(this);
}

} // namespace kormela
