/// Four tips that lead the player through the example puzzle.
#pragma once

#include "engine/scenes/Scene.h"
#include "kit/routes/SettingsRoutes.h"

namespace kormela {
class ConfigManager;
namespace ui {
class DisplayObject;
}
} // namespace kormela

namespace kormela::settings {

class HowToPlayInfoOverlay final : public ui::Scene<HowToPlayInfoParams> {
public:
    explicit HowToPlayInfoOverlay(ConfigManager& config) : config_(config) {}

private:
    void create(const HowToPlayInfoParams& params) override;
    void destroy() override;

    void addButtons();
    void showMessage();
    void fitWindow();
    void onOk();

    ConfigManager& config_;
    int step_ = 1;
    ui::DisplayObject* window_ = nullptr;
    ui::Group* message_ = nullptr;
    ui::DisplayObject* finger_ = nullptr;
    /// Null without buttons.
    ui::DisplayObject* okButton_ = nullptr;
};

} // namespace kormela::settings
