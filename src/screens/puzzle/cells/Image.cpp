/*
 * Fills the cell with a picture whose file name is the question's text, and shows the cell's state
 * by tinting it. If the picture can't be opened, the cell gets the plain clue colour.
 */
#include "screens/puzzle/cells/Image.h"

#include "base/Constants.h"
#include "engine/Stage.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "model/puzzle/Question.h"

namespace kormela::puzzle::cells {

Image::Image(const kormela::Question& question, ui::Group& grid, Folder base) : Cell(question, grid)
{
    if (const ui::Picture picture = grid.stage().pictures().open({question.getQuestionText(), base}); picture.isValid())
        getView().setFillPicture(picture);
    else
        setRectColor(SCANWORD_QUESTION_CELL_COLOR);
}

void Image::setState(STATE_CELL state, const StateParams&)
{
    // The blank block keeps its clue colour in every state.
    if (!getView().picture())
        return;
    // White leaves the picture's own colours as they are; the selected and active states keep the
    // tint already there.
    if (state == STATE_CELL::CLEAR)
        setRectColor(WHITE);
    else if (state == STATE_CELL::LOCK)
        setRectColor(SCANWORD_LOCKED_CELL_COLOR);
}

} // namespace kormela::puzzle::cells
