/// What both settings presenters do: reading and storing check boxes, and applying the screen and sound switches.
#pragma once

#include "base/Lifetime.h"
#include "model/settings/SettingsList.h"

#include <optional>

namespace kormela {
class ConfigManager;
class Device;
} // namespace kormela

namespace kormela::settings {

class IView;

class CheckboxPresenter {
protected:
    CheckboxPresenter(ConfigManager& config, Device& device, SettingsGroups list);

    /// Takes the view and reads the stored settings anew. Answers the list with the states of its check boxes.
    SettingsGroups attach(Ref<IView> view);
    void passSoundToView() const;

    // For an id that names no setting, there is no value and nothing is stored.
    std::optional<int> read(const QString& id) const;
    void store(const QString& id, int value);
    void storeCheckbox(bool isOn, const SettingsItem& item);
    void applyAtOnce(const QString& id, bool isOn);

private:
    ConfigManager& config_;
    Device& device_;
    SettingsGroups list_;
    Ref<IView> view_;
};

} // namespace kormela::settings
