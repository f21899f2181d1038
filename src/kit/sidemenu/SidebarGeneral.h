/// The game's side menu: its rows on the side panel, and what each of them does.
#pragma once

#include "base/Lifetime.h"
#include "kit/sidemenu/Slidemenu.h"

#include <any>
#include <functional>

namespace kormela {

class AudioPlayer;
class ConfigManager;
class Device;
class FirstSession;
class GooglePlayGameServices;
class UsageAnalytics;
class Vkontakte;
struct Deployment;

/// One lives for the whole run, because the panel outlasts the scene that has it built.
class SidebarGeneral {
public:
    struct Collaborators {
        ui::Stage& stage;
        ui::Navigator& navigator;
        Device& device;
        const FileSystem& files;
        const Deployment& deployment;
        const ConfigManager& config;
        AudioPlayer& audioPlayer;
        UsageAnalytics& analytics;
        FirstSession& firstSession;
        GooglePlayGameServices& gameServices;
        Vkontakte& vk;
    };
    /// Is asked at every event of the panel; true stops that event.
    using ScreenListener = std::function<bool()>;

    explicit SidebarGeneral(const Collaborators& collaborators);

    /// Builds the menu, hidden, in place of the one before. The result belongs in `Panels::_slidemenu`.
    Ref<SideMenuPanel> newSidebar(ScreenListener listener, SidebarOptions options);

private:
    struct Row;
    static const Row ROWS[];

    void onPanelEvent(const SidebarEvent& event);

    void openHome();
    void openProfile();
    void openLeaderboards();
    void openAchievements();
    void openSettings();
    void openShop();
    void openHowToPlay();
    void joinMakersGroup();
    void joinGamesGroup();
    void inviteFriends();
    void openPrivacyPolicy();

    void enterAfterWait(const QString& scene, std::any params = {});
    void report(const QString& item);
    void reportAndCount(const QString& item);

    Collaborators with_;
    Slidemenu panel_;
    ScreenListener listener_;
    Lifetime lifetime_;
};

} // namespace kormela
