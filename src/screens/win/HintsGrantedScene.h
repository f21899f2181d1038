/// The window with the number of hints that were credited.
#pragma once

#include "engine/scenes/Scene.h"
#include "screens/win/HintsGranted.h"

namespace kormela::ui {
class Text;
}

namespace kormela::win {

// The presenter sees this class through its public view base, while create and show stay private.
class HintsGrantedScene final : public ui::Scene<WinStepParams>, public IHintsGrantedView {
public:
    explicit HintsGrantedScene(HintsGranted& presenter) : presenter_(presenter) {}

    void setHintCountText(int count) override;

private:
    void create(const WinStepParams& params) override;
    void show(ui::Phase phase) override { presenter_.onShow(phase); }

    HintsGranted& presenter_;
    // Both texts are null until create has run, so setHintCountText must not be called before it.
    ui::Text* count_ = nullptr;
    ui::Text* noun_ = nullptr;
};

} // namespace kormela::win
