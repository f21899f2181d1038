/*
 * Supplies a fixed layout in content coordinates, with margins and picture keys, and a text bar
 * whose height follows the keys. A redraw fades the old drawing out instead of clearing it.
 */
#include "screens/puzzle/keyboard/OnScreenKeyboard2.h"

#include "base/Constants.h"

namespace kormela::puzzle {
namespace {

constexpr double KEY_TO_BAR_RATIO = 1.8;
constexpr double BAR_FONT_SIZE = 14;

} // namespace

OnScreenKeyboard2::OnScreenKeyboard2(ui::Stage& stage, const KeyboardOptions& options)
    : Keyboard(stage, options, {0, CONTENT_HEIGHT / 4})
{}

double OnScreenKeyboard2::getKeyboardHeight() const
{
    // The room includes a gap under the last row, which is taken off here.
    return layout().room.height() + questionBarHeight_ - settings().keySpace;
}

Keyboard::Layout OnScreenKeyboard2::layout() const
{
    return {.room = {CONTENT_WIDTH - settings().startX, CONTENT_HEIGHT - settings().startY},
            .panelSize = {CONTENT_WIDTH, CONTENT_HEIGHT / 3},
            .hasMargins = true,
            .lastKeys = {KeyKind::Delete, KeyKind::Hint, KeyKind::Hide},
            .hasPictureKeys = true,
            .labelRatio = 2.4,
            .labelOffsetX = 1};
}

QuestionBar::Options OnScreenKeyboard2::barOptions(QPointF foot) const
{
    return {.box = {foot.x(), foot.y() - questionBarHeight_, layout().room.width(), questionBarHeight_},
            .fontSize = BAR_FONT_SIZE};
}

void OnScreenKeyboard2::prepareDrawing()
{
    replaceDisplayGroup();
    // Has to be set before barOptions() is asked. A room 114 high with a space of 2 gives keys of
    // 36 and a bar of 20.
    questionBarHeight_ = keySize(layout()).height() / KEY_TO_BAR_RATIO;
}

} // namespace kormela::puzzle
