#include "desktop/DesktopAudio.h"
#include "desktop/standins/StandIn.h"
#include "fixtures/MenuGame.h"
#include "kit/routes/SettingsRoutes.h"
#include "platform/FileSystem.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace kormela {
namespace {

using testing::HasSubstr;

/// The items that analytics hears of the side menu.
struct MenuReports final : AnalyticsAdapter {
    void report(const AnalyticsReport& report) override
    {
        // get_if gives null when the report is not an event, so other kinds are passed over. Items
        // are kept in order of arrival, which the expected list relies on.
        const auto* event = std::get_if<AnalyticsEvent>(&report);
        if (event && event->params[u"content_type"] == u"sidemenu"_qs)
            items << event->params[u"item_id"].toString();
    }

    QStringList items;
};

TEST(SideMenu, EveryRowDoesItsWorkAndClosesTheMenu)
{
    // Declared before the game so that it is destroyed after it: analytics is handed this object
    // by reference and goes on reporting to it.
    MenuReports reports;
    MenuGame game;
    game.startAtHome();
    game.services().analytics.add(reports);
    const auto chooseScene = [&](const QString& label, const QString& scene) {
        game.choose(label);
        EXPECT_EQ(game->scene(), scene);
        EXPECT_FALSE(game.isMenuOpen());
        EXPECT_FALSE(game->texts().empty()) << "the screen is blank";
    };
    const auto answer = [&](const QString& button) {
        // The text is read before the tap closes the alert. With no alert shown it is empty, so a
        // comparison by the caller fails instead of an empty optional being read.
        const std::string text = game->alert().value_or(Alert()).text.toStdString();
        game->tapText(button);
        game->wait(1s);
        return text;
    };

    chooseScene(u"Домой"_qs, u"home"_qs);
    for (const auto& [label, scene] :
         {std::pair{u"Профиль"_qs, u"profile"_qs}, {u"Настройки"_qs, u"settings"_qs}, {u"Магазин"_qs, u"shop"_qs}}) {
        chooseScene(label, scene);
        chooseScene(label, scene);
    }
    chooseScene(u"Домой"_qs, u"home"_qs);

    game.choose(u"Доская почета"_qs);
    EXPECT_THAT(answer(u"Закрыть"_qs), HasSubstr("Доска почёта"));
    game.choose(u"Достижения"_qs);
    EXPECT_THAT(answer(u"Закрыть"_qs), HasSubstr("Достижений"));
    game.choose(u"Как играть?"_qs);
    EXPECT_EQ(game->overlay(), u"howtoplay"_qs);
    game.goBack();

    game.choose(u"Пригласить друзей в ВК"_qs);
    answer(u"Сбой"_qs);
    EXPECT_EQ(game->overlay(), QString());
    game.choose(u"Пригласить друзей в ВК"_qs);
    answer(u"Войти"_qs);
    EXPECT_EQ(game->overlay(), u"friendsList"_qs);
    game.goBack();

    for (const auto& [label, id] : {std::pair{u"Сканворды Kovrel"_qs, game.deployment().VK_GROUP_ID},
                                    {u"Игры ВКонтакте"_qs, game.deployment().VK_GAMES_GROUP_ID}}) {
        game.choose(label);
        EXPECT_THAT(game.files().readFile(StandIn::POSTED).toStdString(),
                    HasSubstr(uR"("group_id":"%1")"_qs.arg(id).toStdString()));
    }

    // Nothing has been played up to here. Once sound is switched on, choosing one row must play
    // exactly one sound. The cast is to a reference and throws if the audio is of another kind.
    const auto& audio = dynamic_cast<DesktopAudio&>(game.services().audio);
    EXPECT_EQ(audio.playCount(), 0);
    game.services().config.setSound(true);
    game.choose(u"Privacy Policy"_qs);
    EXPECT_EQ(game->openedUrls(), QStringList{game.deployment().PRIVACY_POLICY_URL});
    EXPECT_EQ(audio.playCount(), 1);
    EXPECT_FALSE(game.isMenuOpen());

    // Choosing the row of the scene already shown adds no entry for home, settings and shop, so
    // these stand here once although chosen twice, while profile stands twice. Privacy Policy is
    // not in the list.
    EXPECT_EQ(reports.items.join(u' '), u"profile profile settings shop home leaderboards achievements howtoplay "
                                        "vk-invite vk-invite vk-group vk-games"_qs);
    const QJsonObject& counters = game.services().firstSession.getSessionLog();
    EXPECT_EQ(counters.keys().filter(u"sidemenu_"_qs).join(u' ').remove(u"sidemenu_"_qs),
              u"achievements home leaderboards profile settings shop vk-games vk-group"_qs);
}

TEST(SideMenu, BackLeadsHomeFromAPuzzleOpenedAfterTheRowHome)
{
    MenuGame game;
    game.startAtHome();
    game.choose(u"Настройки"_qs);
    // The row has to drop the settings from the way back; otherwise going back from the puzzle
    // would lead there and not home.
    game.choose(u"Домой"_qs);
    game.open(PUZZLE_7_BY_9_WITH_PICTURE);
    game.swipeMenuOpen();
    EXPECT_FALSE(game.isMenuOpen());
    game.goBack();
    EXPECT_EQ(game->scene(), u"home"_qs);
}

struct MenuScreens : testing::TestWithParam<QSize> {
    void SetUp() override
    {
        game.options.screen = GetParam();
        game.startAtHome();
    }
    void shot(const QString& name) { game.shot(u"%1-%2"_qs.arg(name).arg(GetParam().width())); }

    MenuGame game;
};

TEST_P(MenuScreens, MenuOpensByButtonAndBySwipeAndClosesByBackAndByItsShade)
{
    const QRectF screen = game->stage().screen().rect();
    game->tapImage(u"Images/menu-default.png"_qs);
    game->wait(1s);
    EXPECT_TRUE(game.isMenuOpen());
    shot(u"menu"_qs);
    game.goBack();
    EXPECT_FALSE(game.isMenuOpen());
    EXPECT_FALSE(game->alert());

    // Beside the header only the list can hand the touch over.
    game->drag({screen.left() + 4, screen.top() + 100}, {screen.left() + 220, screen.top() + 100});
    game->wait(1s);
    EXPECT_TRUE(game.isMenuOpen());
    game->drag({100, 550}, {100, 200});
    EXPECT_TRUE(game->seesText(u"Privacy Policy"_qs));
    shot(u"menu-end"_qs);
    // Hits the shade that the open menu leaves at the right. The distance is measured from the
    // stage's edge, so it holds for all three sizes.
    game->tap({screen.right() - 20, 300});
    game->wait(1s);
    EXPECT_FALSE(game.isMenuOpen());
    EXPECT_EQ(game->scene(), u"home"_qs);

    game.choose(u"Настройки"_qs);
    shot(u"settings"_qs);
    game.choose(u"Как играть?"_qs);
    shot(u"howtoplay"_qs);
    game->tapImage(u"Images/button_close.png"_qs);
    game->wait(1s);
    EXPECT_EQ(game->overlay(), QString());
}

TEST_P(MenuScreens, TipsLeadThroughFourStepsAndEndTheHelpMode)
{
    ui::Navigator& navigator = game.services().navigator;
    game.choose(u"Как играть?"_qs);
    game->tapText(u"Начать"_qs);
    game->wait(1s);
    EXPECT_EQ(game.services().config.getHelpMode(), true);

    navigator.showOverlay(routes::howtoplayInfo, {.hasButtons = true});
    int step = 0;
    for (const QString& text : {u"«СВИСТ»"_qs, u"Поздравляем!"_qs, u"ПОДСКАЗКОЙ."_qs, QString()}) {
        EXPECT_TRUE(text.isEmpty() || game->seesText(text));
        // step is raised here, before the comparison and the screenshot's name: steps 1 and 2 must
        // show no finger, steps 3 and 4 must show it. For the last step the empty string means
        // that no text is looked for.
        EXPECT_EQ(game->seesImage(u"Images/fingerNew.png"_qs), ++step > 2);
        shot(u"tip%1"_qs.arg(step));
        game->tapText(u"ОК"_qs);
        game->wait(1s);
    }
    EXPECT_EQ(game->overlay(), QString());
    EXPECT_EQ(game.services().config.getHelpMode(), false);

    navigator.showOverlay(routes::howtoplayInfo);
    EXPECT_FALSE(game->seesText(u"ОК"_qs));
    navigator.showOverlay(routes::howtoplayInfo, {.hasButtons = true});
    game->tapText(u"ЗАКОНЧИТЬ ОБУЧЕНИЕ"_qs);
    game->wait(1s);
    EXPECT_EQ(game->scene(), u"home"_qs);
}

// The width becomes the suffix of the test's name. GoogleTest wants these names unique, so two
// screens of equal width would clash.
INSTANTIATE_TEST_SUITE_P(Screens, MenuScreens, testing::Values(QSize(640, 1138), QSize(1080, 2340), QSize(1536, 2048)),
                         [](const auto& screen) { return std::to_string(screen.param.width()); });

TEST(HowToPlay, ExampleIsSolvedToTheEndOfTheWinFlow)
{
    MenuGame game;
    game.startAtHome();
    // An ordinary puzzle is opened and left first, so the last check can show that winning the
    // example does not mark that puzzle as completed.
    game.open(PUZZLE_7_BY_9_WITH_PICTURE);
    game.goBack();
    game.choose(u"Как играть?"_qs);
    game->tapText(u"Начать"_qs);
    game->wait(1s);
    ASSERT_EQ(game->scene(), u"SceneGrid"_qs);
    game.shot(u"example"_qs);

    const int hints = game.hints();
    QStringList answers;
    for (const Question* clue : game.clues()) {
        answers << clue->getAnswerText().toUpper();
        game.solve(*clue);
    }
    EXPECT_TRUE(answers.contains(u"СВИСТ"_qs));
    ASSERT_TRUE(game.waitUntil([&] { return !game->overlay().isEmpty(); }));
    EXPECT_EQ(game.hints(), hints + 5);

    const auto leaveBy = [&](const QString& label) {
        game->wait(1s);
        game.shot(u"example-"_qs + game->overlay());
        game->tapText(label);
        game->wait(1s);
    };
    leaveBy(u"ОК"_qs);
    game->tap({196, 269});
    leaveBy(u"ДАЛЕЕ"_qs);
    for (int poll = 0; poll < 2; ++poll) {
        // The list starts at a random place.
        const auto texts = game->texts();
        // Poll rows are known by the " - " in them, and texts with a centre no lower than 160 are
        // passed over. The list is kept in a variable because the iterator points into it.
        const auto row = std::ranges::find_if(
            texts, [](const Sighting& text) { return text.name.contains(u" - ") && text.center.y() > 160; });
        ASSERT_NE(row, texts.end());
        game->tap({262, row->center.y()});
        leaveBy(u"ДАЛЕЕ"_qs);
    }
    leaveBy(u"ОТПРАВИТЬ"_qs);
    EXPECT_TRUE(game.waitUntil([&] { return game->scene() == u"home"; }));
    EXPECT_FALSE(game.services().storage.isCompletedScanword(PUZZLE_7_BY_9_WITH_PICTURE));
}

} // namespace
} // namespace kormela
