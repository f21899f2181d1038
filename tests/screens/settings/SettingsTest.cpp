/*
 * Checks the settings at two levels: presenters alone, with a view that records the marks, and the
 * whole scene, with taps on a test stage. `showScreen` joins a presenter, a scene and a list of
 * items, so a case can try kinds of items in a list of its own. Changes are then read back from
 * the configuration, the device or the social login. The last case covers the older presenter,
 * which works without the push service.
 */
#include "engine/scenes/SceneManager.h"
#include "fixtures/TestServices.h"
#include "fixtures/TestStage.h"
#include "kit/routes/SettingsRoutes.h"
#include "screens/settings/SettingsPresenter.h"
#include "screens/settings/SettingsPresenter1.h"
#include "screens/settings/SettingsScene.h"

#include <gtest/gtest.h>

namespace kormela::settings {
namespace {

using Type = SettingsItem::Type;

// The items of all groups become one string, "1" for on and "0" for off, in list order. A new call
// replaces the old string.
struct RecordingView final : IView {
    void createScreen(const SettingsGroups& items) override
    {
        states.clear();
        for (const SettingsGroup& group : items)
            for (const SettingsItem& item : group.content)
                states += item.isOn ? '1' : '0';
    }
    void setIsAllowSound(bool isAllowed) override { isAllowSound = isAllowed; }

    std::string states;
    bool isAllowSound = false;
};

struct SettingsTest : testing::Test, TestServices, Gestures {
    ui::Stage& stage() override { return display; }
    void wait(Milliseconds duration) override { clock.advance(duration); }

    void showScreen(SettingsGroups list)
    {
        // The scene takes the presenter by reference. The shared pointer held in the factory below
        // keeps it alive after this method returns.
        const auto presenter = std::make_shared<SettingsPresenter>(collaborators, std::move(list));
        scenes.add(routes::settings, [this, presenter] {
            return std::make_unique<SettingsScene>(*presenter, config, services.audioPlayer, services.backEvent);
        });
        scenes.gotoScene(routes::settings);
    }

    ConfigManager& config = services.config;
    SettingsPresenter::Collaborators collaborators{config,        device,     navigator, services.backEvent,
                                                   services.push, services.vk};
    RecordingView view;
    ui::Stage display{loop, clock, files, ScreenGeometry::of(device.info())};
    ui::SceneManager scenes{display};
};

TEST_F(SettingsTest, ShowsWhatTheFileHoldsAtEachVisit)
{
    SettingsPresenter presenter(collaborators);
    presenter.init({view, owner});
    EXPECT_EQ(view.states, "011101001");

    // The presenter has to read the file anew on the second `init`. Two marks flip: the joke value
    // 2 shows as off, and sound turns on.
    files.saveToFile({CONFIG_NAME}, R"({"joke":2,"sound":1})");
    presenter.init({view, owner});
    presenter.onShow(ui::Phase::Will);
    EXPECT_EQ(view.states, "001101011");
    EXPECT_TRUE(view.isAllowSound);
}

TEST_F(SettingsTest, BackButtonSoundsByTheSettingOfThatMoment)
{
    showScreen(SettingsList());
    tapImage(u"Images/back-default.png"_qs);
    EXPECT_TRUE(navigator.finishWait());
    // The scene is not rebuilt between the taps. The first was silent and the second sounds, so
    // the setting is read at the tap.
    config.setSound(true);
    tapImage(u"Images/back-default.png"_qs);
    EXPECT_EQ(audio.played.size(), 1);
}

TEST_F(SettingsTest, ListMayHoldRadioSocialAndInvertedItems)
{
    // The radio items carry no id of their own, so the group's "Sound" decides what they change.
    // The joke item is inverted: ticking it stores `valueOn`, which is 0, and so turns jokes off.
    showScreen({{u"Sound"_qs,
                 u"Звук"_qs,
                 {{.type = Type::Radio, .label = u"Нет"_qs, .value = 0},
                  {.type = Type::Radio, .label = u"Есть"_qs, .value = 1},
                  {.id = u"Joke"_qs, .label = u"Без анекдотов"_qs, .valueOn = 0, .valueOff = 1},
                  {.id = u"Unknown"_qs, .label = u"Ничего"_qs},
                  {.type = Type::Social,
                   .id = u"Vkontakte"_qs,
                   .image = u"Images/icon_vk.png"_qs,
                   .logon = u"Войти"_qs,
                   .logoff = u"Выйти"_qs}}}});
    const auto tapBox = [this](int row) { tap({30, 118 + 44.0 * row}); };

    tapBox(1);
    EXPECT_TRUE(config.getSound());
    keepShot(display, u"settings-kinds"_qs);
    tapBox(0);
    EXPECT_FALSE(config.getSound());
    tapBox(2);
    EXPECT_FALSE(config.getJoke());
    // An unknown id must do nothing here, whereas the older presenter throws for it.
    tapBox(3);

    tapText(u"Войти"_qs);
    nativeUi.choose(0);
    wait(1s);
    EXPECT_TRUE(services.vk.isLoggedIn());
    tapText(u"Выйти"_qs);
    EXPECT_FALSE(services.vk.isLoggedIn());
    EXPECT_TRUE(seesText(u"Войти"_qs));
}

TEST_F(SettingsTest, OlderPresenterLeavesPushAloneAndOpensTheDeleteDialog)
{
    // The push service is started so that a delivery can succeed. It still does after
    // notifications are switched off, because this presenter only saves the setting.
    standIns.push.init(owner, {}, {}, [](const PushMessage&) {});
    SettingsPresenter1 presenter(config, device, navigator);
    presenter.init({view, owner});
    EXPECT_EQ(view.states, "011101001");

    presenter.onTapCheckbox(false, {.id = u"Notifications"_qs});
    presenter.onTapCheckbox(false, {.id = u"AutoOffDisplay"_qs});
    EXPECT_FALSE(config.getNotifications());
    EXPECT_TRUE(standIns.push.deliver({}));
    EXPECT_FALSE(device.isIdleTimerOn);
    EXPECT_THROW(presenter.onTapCheckbox(true, {.id = u"Unknown"_qs}), Error);

    presenter.onTapRemoveScanwords();
    EXPECT_TRUE(navigator.overlay == routes::deleteScanwords);
}

} // namespace
} // namespace kormela::settings
