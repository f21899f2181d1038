/*
 * Fills the side panel with the game's rows and turns a tap on one of them into its action.
 * newSidebar() fixes part of the look, hands onPanelEvent() to the panel as its listener and then
 * adds ROWS in order. The panel's events come back through onPanelEvent(), which finds the tapped
 * row by its label, runs the row's member function and slides the panel away. Scenes that go
 * through enterAfterWait() open, and are reported, only after the wait overlay's delay.
 */
#include "kit/sidemenu/SidebarGeneral.h"

#include "base/Deployment.h"
#include "kit/AudioPlayer.h"
#include "kit/navigation/Wait.h"
#include "kit/routes/CatalogueRoutes.h"
#include "kit/routes/SettingsRoutes.h"
#include "kit/routes/ShopRoutes.h"
#include "kit/routes/SocialRoutes.h"
#include "model/settings/ConfigManager.h"
#include "platform/Device.h"
#include "services/account/GooglePlayGameServices.h"
#include "services/analytics/FirstSession.h"
#include "services/analytics/UsageAnalytics.h"
#include "services/social/Vkontakte.h"

namespace kormela {
namespace {

constexpr Color ODD_ROW = Color::bytes(84, 112, 134);
constexpr Color EVEN_ROW = Color::bytes(34, 74, 92);

} // namespace

struct SidebarGeneral::Row {
    QStringView label;
    QStringView icon;
    void (SidebarGeneral::*action)();
};

// The order here is the order on the panel. Labels must differ, because onPanelEvent() runs the
// action of every row whose label matches.
const SidebarGeneral::Row SidebarGeneral::ROWS[] = {
    {u"Домой", u"Images/sm_home.png", &SidebarGeneral::openHome},
    {u"Профиль", u"Images/sm_profile.png", &SidebarGeneral::openProfile},
    {u"Доская почета", u"Images/sm_rating.png", &SidebarGeneral::openLeaderboards},
    {u"Достижения", u"Images/sm_achievments.png", &SidebarGeneral::openAchievements},
    {u"Настройки", u"Images/sm_settings.png", &SidebarGeneral::openSettings},
    {u"Магазин", u"Images/sm_shop.png", &SidebarGeneral::openShop},
    {u"Как играть?", u"Images/sm_howtoplay.png", &SidebarGeneral::openHowToPlay},
    {u"Сканворды Kovrel", u"Images/icon_vk.png", &SidebarGeneral::joinMakersGroup},
    {u"Игры ВКонтакте", u"Images/icon_vk.png", &SidebarGeneral::joinGamesGroup},
    {u"Пригласить друзей в ВК", u"Images/icon_vk.png", &SidebarGeneral::inviteFriends},
    {u"Privacy Policy", {}, &SidebarGeneral::openPrivacyPolicy},
};

SidebarGeneral::SidebarGeneral(const Collaborators& collaborators)
    : with_(collaborators), panel_(with_.stage, with_.navigator, with_.device.info(), with_.files)
{}

Ref<SideMenuPanel> SidebarGeneral::newSidebar(ScreenListener listener, SidebarOptions options)
{
    // These three replace what the caller passed. With 1.05 the panel's base width becomes 2/3 *
    // 1.05 = 0.7 of the safe area, so 420 for a safe width of 600.
    options.SLIDEBAR_RATIO = 1.05;
    options.logoFileName = u"Images/slidemenu_header.png"_qs;
    options.COLOR_TEXT_DEFAULT = WHITE;
    panel_.newSidebar([this](const SidebarEvent& event) { onPanelEvent(event); }, options);
    listener_ = std::move(listener);

    bool isOdd = true;
    for (const Row& row : ROWS) {
        panel_.addRow(row.icon.toString(), row.label.toString(),
                      {.rowColor = isOdd ? ODD_ROW : EVEN_ROW, .lineColor = TRANSPARENT});
        isOdd = !isOdd;
    }
    return {panel_, panel_.lifetime()};
}

void SidebarGeneral::onPanelEvent(const SidebarEvent& event)
{
    // listener_ must hold a function, since calling an empty one throws. The event at the end of
    // the slide-out has no phase, so it goes no further than this.
    if (listener_() || event.phase != ui::TouchPhase::Ended || !event.row)
        return;

    // Read before the action runs, so that nothing the action does can change whether this tap is
    // heard.
    const bool isSoundOn = with_.config.getSound();
    for (const Row& row : ROWS)
        if (row.label == event.row->label)
            (this->*row.action)();
    if (isSoundOn)
        with_.audioPlayer.playSound(Sound::Button);
    panel_.hide();
}

void SidebarGeneral::openHome()
{
    enterAfterWait(routes::home);
}

void SidebarGeneral::openProfile()
{
    with_.navigator.gotoScene(routes::profile);
    reportAndCount(u"profile"_qs);
}

void SidebarGeneral::openLeaderboards()
{
    reportAndCount(u"leaderboards"_qs);
    with_.gameServices.showLeaderboards();
}

void SidebarGeneral::openAchievements()
{
    reportAndCount(u"achievements"_qs);
    with_.gameServices.showAchievements();
}

void SidebarGeneral::openSettings()
{
    enterAfterWait(routes::settings);
}

void SidebarGeneral::openShop()
{
    enterAfterWait(routes::shop, ShopParams{.source = u"sidebar"_qs});
}

void SidebarGeneral::openHowToPlay()
{
    report(u"howtoplay"_qs);
    with_.navigator.showOverlay(routes::howtoplay);
}

void SidebarGeneral::joinMakersGroup()
{
    with_.vk.joinGroup(with_.deployment.VK_GROUP_ID);
    reportAndCount(u"vk-group"_qs);
}

void SidebarGeneral::joinGamesGroup()
{
    with_.vk.joinGroup(with_.deployment.VK_GAMES_GROUP_ID);
    reportAndCount(u"vk-games"_qs);
}

void SidebarGeneral::inviteFriends()
{
    with_.vk.whenLoggedIn(lifetime_, [this] { with_.navigator.showOverlay(routes::friendsList); });
    report(u"vk-invite"_qs);
}

void SidebarGeneral::openPrivacyPolicy()
{
    const QString& url = with_.deployment.PRIVACY_POLICY_URL;
    if (with_.device.canOpenUrl(url))
        with_.device.openUrl(url);
}

void SidebarGeneral::enterAfterWait(const QString& scene, std::any params)
{
    // Choosing the scene that is already open reports nothing; onPanelEvent() still slides the
    // panel away.
    if (with_.navigator.currentScene() == scene)
        return;
    // Returns at once. The scene changes 300 ms later, while the panel's slide of 500 ms is still
    // running.
    func::showOverlay(with_.navigator, lifetime_, [this, scene, params = std::move(params)] {
        with_.navigator.gotoSceneNamed(scene, {.params = params});
        reportAndCount(scene);
    });
}

void SidebarGeneral::report(const QString& item)
{
    with_.analytics.selectContent(u"sidemenu"_qs, item);
}

void SidebarGeneral::reportAndCount(const QString& item)
{
    // For the shop the analytics get the item "shop", and the first session's parameter is
    // "sidemenu_shop".
    report(item);
    with_.firstSession.incParam(u"sidemenu_"_qs + item);
}

} // namespace kormela
