/// The keyboard on which answers are typed, fitted to the safe area.
#pragma once

#include "kit/navigation/Panels.h"
#include "screens/puzzle/keyboard/Keyboard.h"

#include <optional>

namespace kormela::puzzle {

class OnScreenKeyboard final : public Keyboard {
public:
    enum class Status { show, hide };

    explicit OnScreenKeyboard(ui::Stage& stage, const KeyboardOptions& options = {}, KeyboardExtras extras = {});

    void show() override;
    void hide() override;
    /// Follows `show` and `hide` at once; nothing before the first draw.
    std::optional<Status> getStatus() const { return status_; }
    /// The keyboard as the back key and the other screens know it.
    Ref<Panel> panel() { return {panel_, *this}; }

    /// The arrows follow at the next draw.
    void setAutoAimFunction(AutoAimFunction function) { extras_.AUTOAIM_FUNCTION = std::move(function); }
    double getKeyboardHeight() const override;

    void showQuestionBar() { setBarAlpha(1); }
    void hideQuestionBar() { setBarAlpha(0); }
    void showQuestionBarButtons() { setArrowsAlpha(1); }
    void hideQuestionBarButtons() { setArrowsAlpha(0); }

private:
    struct AsPanel final : Panel {
        explicit AsPanel(OnScreenKeyboard& owner) : keyboard(owner) {}
        bool isShown() const override { return keyboard.getStatus() == Status::show; }
        void show() override { keyboard.show(); }
        void hide() override { keyboard.hide(); }

        OnScreenKeyboard& keyboard;
    };

    Layout layout() const override;
    QuestionBar::Options barOptions(QPointF foot) const override;
    void setBarAlpha(double alpha);
    void setArrowsAlpha(double alpha);

    KeyboardExtras extras_;
    int keyboardType_ = 1;
    int wideKeyboard_ = 1;
    double questionBarHeight_ = 32;
    std::optional<Status> status_;
    AsPanel panel_{*this};
};

} // namespace kormela::puzzle
