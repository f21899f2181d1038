/// The older keyboard: picture keys across the content area, under a plain bar.
#pragma once

#include "screens/puzzle/keyboard/Keyboard.h"

namespace kormela::puzzle {

class OnScreenKeyboard2 final : public Keyboard {
public:
    explicit OnScreenKeyboard2(ui::Stage& stage, const KeyboardOptions& options = {});

    double getKeyboardHeight() const override;

private:
    Layout layout() const override;
    QuestionBar::Options barOptions(QPointF foot) const override;
    void prepareDrawing() override;

    /// From the first draw on it follows the size of the keys.
    double questionBarHeight_ = 16;
};

} // namespace kormela::puzzle
