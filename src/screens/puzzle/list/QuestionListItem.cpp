/*
 * Builds one row of the clue list straight into the scroll view's content. The picture or text
 * goes in first and answers where the boxes may start; the boxes then share the width that is
 * left. Ownership of the boxes passes to the caller, while their views belong to the list.
 */
#include "screens/puzzle/list/QuestionListItem.h"

#include "base/Constants.h"
#include "engine/Display.h"
#include "engine/widgets/ScrollView.h"
#include "model/puzzle/Question.h"

#include <algorithm>

namespace kormela::puzzle::QuestionListItem {
namespace {

constexpr double SEPARATOR_HEIGHT = 2;
constexpr double BODY_HEIGHT = HEIGHT - SEPARATOR_HEIGHT;
constexpr double INDENT = 16;
constexpr double GAP = 4;
// With a body of 48 a picture is 40 wide, and a box at most 24.
constexpr double PICTURE_SIDE = BODY_HEIGHT - 2 * GAP;
constexpr double BOX_SIDE = BODY_HEIGHT / 2;

// Both answer the middle of the first box's left edge.

QPointF addPicture(ui::Group& rows, const Params& params, const Question& question)
{
    ui::Rect& square = rows.addRect({INDENT, params.top + BODY_HEIGHT / 2, ui::LEFT}, {PICTURE_SIDE, PICTURE_SIDE},
                                    SCANWORD_QUESTION_CELL_COLOR);
    const ui::Picture picture = rows.stage().pictures().open({question.getQuestionTextLine(), params.systemDirectory});
    // A picture that cannot be opened leaves the plain coloured square, so the boxes start at 16 +
    // 40 + 4 = 60 either way.
    if (picture.isValid())
        square.setFillPicture(picture);
    return {square.bounds().right() + GAP, square.y()};
}

QPointF addText(ui::Group& rows, const Params& params, const Question& question, double right)
{
    ui::Text& text = rows.addText({INDENT, params.top + GAP, ui::TOP_LEFT}, question.getQuestionTextLine(),
                                  {.font = FONT_REGULAR, .size = 10, .color = BLACK});
    // Read before the scaling, so a text made smaller does not pull the boxes up. A text 400 wide
    // in a list 320 wide is scaled by (316 - 16) / 400 = 0.75.
    const double bottom = text.bounds().bottom();
    if (text.bounds().right() > right)
        text.setScale((right - INDENT) / text.width());
    return {INDENT, bottom + GAP + BOX_SIDE / 2};
}

} // namespace

Boxes addItem(ui::ScrollView& list, const Params& params, const Question& question, const BoxListener& listener)
{
    ui::Group& rows = list.content();
    rows.addRect({0, params.top, ui::TOP_LEFT}, {list.width(), BODY_HEIGHT});
    rows.addImage({0, params.top + BODY_HEIGHT, ui::TOP_LEFT}, u"Images/border_line.png"_qs,
                  QSizeF(list.width(), SEPARATOR_HEIGHT));
    QPointF edge =
        question.isImage() ? addPicture(rows, params, question) : addText(rows, params, question, list.width() - GAP);

    // The list does not scroll sideways, so a long answer gets smaller boxes.
    const double room = (list.width() - edge.x()) / std::max(question.getCountLetters(), 1);
    // From an edge at 60 in a list 320 wide, 13 letters have 20 each and get boxes of 16, while 8
    // letters have 32.5 and stop at 24. The lower limit of 1 on the count avoids a division by
    // zero.
    const double side = std::min(BOX_SIDE, room - GAP);
    Boxes boxes;
    for (const Letter* letter : question.getLettersCells()) {
        // The box lives on the heap, so the reference that the touch listener keeps stays good
        // when the vector grows or is handed to the caller.
        auto& box = *boxes.emplace_back(
            std::make_unique<LetterQuestionsList>(*letter, edge + QPointF(side / 2, 0), side, rows, question));
        box.addTouchListener([&box, listener](const cells::CellTouch& event) {
            listener(box, event.touch);
            return true;
        });
        edge.rx() += side + GAP;
    }
    return boxes;
}

} // namespace kormela::puzzle::QuestionListItem
