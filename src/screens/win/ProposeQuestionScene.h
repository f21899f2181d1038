/// The window in which the player writes a clue of their own.
#pragma once

#include "engine/scenes/Scene.h"
#include "screens/win/ProposeQuestion.h"

#include <functional>

namespace kormela {
class NativeUi;
}

namespace kormela::ui {
class Text;
class TextBox;
} // namespace kormela::ui

namespace kormela::win {

// Scene and the presenter's view in one object, so what the presenter asks of its view comes back
// to this class.
class ProposeQuestionScene final : public ui::Scene<WinStepParams>, public IProposeQuestionView {
public:
    ProposeQuestionScene(ProposeQuestion& presenter, NativeUi& nativeUi) : presenter_(presenter), nativeUi_(nativeUi) {}

    void setVaveForReplace(const QString& entry) override;
    void showThanksToast() override;

private:
    void create(const WinStepParams& params) override;
    // Passes on each phase unfiltered; telling the phases apart is left to the presenter.
    void show(ui::Phase phase) override { presenter_.onShow(phase); }
    void hide(ui::Phase phase) override;

    void addTitle();
    void addTextBox();
    void addConsent();
    void addButton(double y, const QString& label, std::function<void()> onRelease);

    // Held by reference, so the presenter and the native UI must outlive the scene.
    ProposeQuestion& presenter_;
    NativeUi& nativeUi_;
    // Null after construction, like the text box below; neither may be used before it has been
    // assigned.
    ui::Text* word_ = nullptr;
    ui::TextBox* textBox_ = nullptr;
};

} // namespace kormela::win
