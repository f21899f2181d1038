/// The older settings presenter: check boxes only, and a way to the dialog that deletes old issues.
#pragma once

#include "engine/scenes/Navigator.h"
#include "screens/settings/CheckboxPresenter.h"

namespace kormela::settings {

/// A check box that names no setting raises `Error`.
class SettingsPresenter1 : private CheckboxPresenter {
public:
    SettingsPresenter1(ConfigManager& config, Device& device, ui::Navigator& navigator,
                       SettingsGroups list = SettingsList());

    void init(Ref<IView> view);
    void onShow(ui::Phase phase);
    void onTapCheckbox(bool isOn, const SettingsItem& item);
    void onTapRemoveScanwords();

private:
    void requireSetting(const SettingsItem& item) const;

    ui::Navigator& navigator_;
};

} // namespace kormela::settings
