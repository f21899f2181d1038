/// The settings screen: a scrolling list of switches under the action bar.
#pragma once

#include "engine/scenes/Scene.h"
#include "kit/routes/SettingsRoutes.h"
#include "screens/settings/IView.h"

namespace kormela {
class AudioPlayer;
class BackEvent;
class ConfigManager;
namespace ui {
class ScrollView;
class Text;
} // namespace ui
} // namespace kormela

namespace kormela::settings {

class SettingsPresenter;

class SettingsScene final : public ui::Scene<SettingsParams>, public IView {
public:
    SettingsScene(SettingsPresenter& presenter, const ConfigManager& config, AudioPlayer& audioPlayer,
                  BackEvent& backEvent);

    void createScreen(const SettingsGroups& items) override;
    void setIsAllowSound(bool isAllowed) override { isAllowSound_ = isAllowed; }

private:
    void create(const SettingsParams&) override;
    void show(ui::Phase phase) override;
    void hide(ui::Phase phase) override;

    // Pass an element of `groups_`, not a copy: the handlers of its rows keep references to the
    // items, and a social row changes its item's `isLogon`.
    void addGroup(SettingsGroup& group);
    void addSwitch(ui::Group& rows, const QString& groupId, const SettingsItem& item);
    void addSocial(ui::Group& rows, SettingsItem& item);
    ui::Text& addLabel(ui::Group& rows, const QString& text) const;
    void onBack();

    SettingsPresenter& presenter_;
    const ConfigManager& config_;
    AudioPlayer& audioPlayer_;
    BackEvent& backEvent_;

    // Null until `create` runs; `createScreen` and the methods that add rows use it without a
    // check.
    ui::ScrollView* scrollView_ = nullptr;
    /// The rows refer to these.
    SettingsGroups groups_;
    // Where the next piece goes, measured down the scrolled content. While a row is being added,
    // it is the row's centre line.
    double cursor_ = 0;
    // Read only in `onBack`, which refreshes it from the configuration first.
    bool isAllowSound_ = false;
};

} // namespace kormela::settings
