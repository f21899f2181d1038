/// Fills the settings list with the stored states, and stores every change at once.
#pragma once

#include "engine/scenes/Navigator.h"
#include "screens/settings/CheckboxPresenter.h"

#include <functional>

namespace kormela {
class BackEvent;
class PushNotification;
class Vkontakte;
} // namespace kormela

namespace kormela::settings {

/// The row of a social item, for as long as `owner` lives.
struct SocialRow {
    Owner owner;
    SettingsItem& itemInfo;
    std::function<void(const QString&)> setLabel;
};

class SettingsPresenter : private CheckboxPresenter {
public:
    struct Collaborators {
        ConfigManager& config;
        Device& device;
        ui::Navigator& navigator;
        BackEvent& backEvent;
        PushNotification& push;
        Vkontakte& vk;
    };

    explicit SettingsPresenter(const Collaborators& collaborators, SettingsGroups list = SettingsList());

    void init(Ref<IView> view);
    void onShow(ui::Phase phase);
    void onHide(ui::Phase phase);

    void onTapCheckbox(bool isOn, const SettingsItem& item);
    void onTapRadio(const QString& groupId, const SettingsItem& item);
    void onTapSocial(const SocialRow& row);

private:
    /// Null for a service that the game does not know.
    Vkontakte* serviceOf(const SettingsItem& item) const;
    void apply(const QString& id, bool isOn);

    Collaborators with_;
};

} // namespace kormela::settings
