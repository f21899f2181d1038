/*
 * Fits the common key grid to the safe area and keeps a status beside the fade. The layout is
 * worked out from the present screen on each call, so the draw, the bar and getKeyboardHeight()
 * follow the same rule. Since drawKeyBoard() ends in hide(), the status is `hide` after a draw.
 */
#include "screens/puzzle/keyboard/OnScreenKeyboard.h"

#include "engine/Stage.h"

#include <utility>

namespace kormela::puzzle {

OnScreenKeyboard::OnScreenKeyboard(ui::Stage& stage, const KeyboardOptions& options, KeyboardExtras extras)
    : Keyboard(stage, options, {stage.screen().originX, stage.screen().actualHeight / 4}), extras_(std::move(extras))
{
    take(keyboardType_, extras_.TYPE, "TYPE", [](int type) { return type == 1 || type == 2; });
    take(wideKeyboard_, extras_.WIDEKEYBOARD, "WIDEKEYBOARD", [](int wide) { return wide == 0 || wide == 1; });
    // A height that is missing, zero or negative leaves the default of 32; unlike the options
    // above it is not printed.
    if (const double height = extras_.QBAR_HEIGHT.value_or(0); height > 0)
        questionBarHeight_ = height;
}

void OnScreenKeyboard::show()
{
    Keyboard::show();
    status_ = Status::show;
}

void OnScreenKeyboard::hide()
{
    Keyboard::hide();
    status_ = Status::hide;
}

double OnScreenKeyboard::getKeyboardHeight() const
{
    return layout().room.height() + questionBarHeight_;
}

Keyboard::Layout OnScreenKeyboard::layout() const
{
    const ScreenGeometry& screen = stage().screen();
    const QSizeF safe = screen.safeRect().size();
    // With the default startX, which equals originX, the two cancel out and the keys get the whole
    // safe width. With originX -20, startX 0 and a safe width of 360 they get 340.
    return {.room = {safe.width() - settings().startX + screen.originX,
                     CONTENT_HEIGHT - settings().startY - screen.insets.bottom()},
            .panelSize = {safe.width(), safe.height() / 3},
            .hasMargins = wideKeyboard_ == 0,
            .lastKeys = {KeyKind::Delete, KeyKind::Hide, KeyKind::Hint},
            .hasPictureKeys = keyboardType_ == 2,
            .labelRatio = 2.5};
}

QuestionBar::Options OnScreenKeyboard::barOptions(QPointF foot) const
{
    // The bar stands on the keys' top edge: a foot at 360 and a height of 32 put its top at 328.
    return {.box = {foot.x(), foot.y() - questionBarHeight_, layout().room.width(), questionBarHeight_},
            .fontSize = extras_.SHOWQUESTION ? std::optional(questionBarHeight_ / 3) : std::nullopt,
            .autoAimFunction = extras_.AUTOAIM_FUNCTION,
            .arrowsSize = extras_.QBAR_ARROWS_SIZE,
            .buttons = extras_.QBAR_BUTTONS_OPTIONS};
}

// Does nothing before the first draw. The value belongs to the present bar, which the next draw
// replaces.
void OnScreenKeyboard::setBarAlpha(double alpha)
{
    if (QuestionBar* bar = questionBar())
        bar->setAlpha(alpha);
}

void OnScreenKeyboard::setArrowsAlpha(double alpha)
{
    if (const QuestionBar* bar = questionBar())
        bar->arrows().setAlpha(alpha);
}

} // namespace kormela::puzzle
