/// The rules in one window, with a button that opens the example puzzle.
#pragma once

#include "engine/scenes/Scene.h"

#include <QRectF>

namespace kormela {
class ConfigManager;
}

namespace kormela::settings {

class HowToPlayOverlay final : public ui::Scene<> {
public:
    explicit HowToPlayOverlay(ConfigManager& config) : config_(config) {}

private:
    void create(const ui::NoParams&) override;
    void addRules(const QRectF& window);
    void addButtons(const QRectF& window);
    void startExample();

    ConfigManager& config_;
};

} // namespace kormela::settings
