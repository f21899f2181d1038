#include "fixtures/SocialGame.h"
#include "kit/routes/SocialRoutes.h"
#include "platform/ScreenGeometry.h"

#include <gmock/gmock.h>

namespace kormela {
namespace {

using testing::Contains;

const QString GAME_SERVICES = u"game-services"_qs;
const QString REGISTRATION = u"registration_v2.php"_qs;
const QString SYNC = u"Синхронизировать"_qs;
const QString SIGN_IN = u"Войти"_qs;
const QString SIGN_OUT = u"Выйти"_qs;
const QJsonObject ASKING{{u"ask"_qs, true}};

enum Row { GameServicesRow, VkRow, FacebookRow, EmailRow };

struct Phone : Game {
    explicit Phone(PlatformKind platform = PlatformKind::Android, std::shared_ptr<LocalServer> sharedServer = {})
        : Game(std::move(sharedServer))
    {
        options.platform = platform;
        configure({{u"tutorial"_qs, 2}});
    }

    void startAndSettle()
    {
        start();
        driver().wait(2s);
    }

    void openProfile()
    {
        services().navigator.gotoScene(routes::profile);
        driver().wait(1s);
    }

    /// With the game-services dialog of the start-up cancelled.
    void openProfileWithoutAccount()
    {
        // Set before the start, because the sign-in it has to catch runs during the start.
        setStandIn(*this, GAME_SERVICES, ASKING);
        startAndSettle();
        choose(*this, u"Отмена"_qs);
        openProfile();
    }

    void solve(int id, Seconds time)
    {
        // Stores a solved puzzle without playing it: the time feeds the statistics, and the status
        // is what makes the puzzle count as 100 percent.
        services().storage.saveSolvingTime(id, time);
        services().storage.setScanwordStatusComplete(id);
    }

    /// The label of the row's button, and where that is; no label when the row has none.
    Sighting button(Row row)
    {
        // Brings the rows into view and lets the scrolling come to rest, so that the heights read
        // next still hold when press() taps.
        driver().turnWheel(ScreenGeometry::center, -20);
        driver().wait(1s);
        const auto texts = driver().texts();
        constexpr double FIRST_ROW = 40.8;
        constexpr double ROW_STEP = 51.75;
        // Measured from the heading, so the rows need not be at a fixed height: FacebookRow is 2,
        // which gives 40.8 + 2 * 51.75 = 144.3 below it.
        const double y = std::ranges::find(texts, u"Авторизация:"_qs, &Sighting::name)->center.y() + FIRST_ROW +
                         ROW_STEP * static_cast<int>(row);
        // A tolerance of 5 is well below half the row step, so a row without a button does not
        // answer with its neighbour's.
        const auto found =
            std::ranges::find_if(texts, [y](const Sighting& text) { return std::abs(text.center.y() - y) < 5; });
        return found == texts.end() ? Sighting{} : *found;
    }

    QStringList buttons()
    {
        return {button(GameServicesRow).name, button(VkRow).name, button(FacebookRow).name, button(EmailRow).name};
    }

    void press(Row row)
    {
        driver().tap(button(row).center);
        driver().wait(1s);
    }

    /// Through the stand-in's dialog.
    void signIn(Row row)
    {
        press(row);
        ASSERT_TRUE(driver().alert());
        choose(*this, SIGN_IN);
    }

    std::optional<QString> accountId() { return services().config.getUser().id; }
};

// Accounts belong to the server and not to the phone: the second phone first receives the progress
// of account 1, then swaps it for that of account 2 once its VK id leads there.
TEST(Account, ProgressFollowsThePlayerToAnotherPhoneAndLeavesWithThem)
{
    Phone first;
    first.startAndSettle();
    EXPECT_THAT(first->takeToasts(), Contains(u"Вход успешно выполнен"_qs));
    ASSERT_EQ(first.accountId(), u"1"_qs);
    first.solve(3, 125s);
    first.services().storage.saveWords(4, u"[1,2]"_qs);
    first.services().storage.setPercentComplete(4, 40);
    first.services().config.addHints(13);
    first.services().config.addScore(57);
    first.openProfile();
    choose(first, SYNC);
    first.startAndSettle();
    EXPECT_EQ(requestsTo(first, REGISTRATION).size(), 1U);

    Phone second(PlatformKind::Ios, first.server);
    const auto holdings = [&second] {
        const Services& services = second.services();
        return std::vector{services.storage.getPercentComplete(3), services.storage.getPercentComplete(4),
                           services.storage.getPercentComplete(7), services.config.getScore(),
                           services.config.getHints()};
    };
    second.startAndSettle();
    EXPECT_EQ(second.accountId(), u"1"_qs);
    // 13 hints were added to the 20 a player begins with, which makes 33. Puzzle 7 is still
    // untouched.
    EXPECT_EQ(holdings(), std::vector({100, 40, 0, 57, 33}));

    // Somebody else's account, which is also known by the VK id of the second phone.
    Phone other(PlatformKind::Android, first.server);
    setStandIn(other, GAME_SERVICES, {{u"playerId"_qs, u"other"_qs}});
    other.startAndSettle();
    other.solve(7, 60s);
    other.services().config.addScore(90);
    other.openProfile();
    choose(other, SYNC);
    first.server->query("INSERT INTO identities VALUES ('vk', '1001', 2)");

    second.openProfile();
    second.signIn(VkRow);
    EXPECT_EQ(second.accountId(), u"2"_qs);
    // Replaced and not merged: puzzles 3 and 4 are back at 0, the score is 90 and not 147, and the
    // hints are 20 again.
    EXPECT_EQ(holdings(), std::vector({0, 0, 100, 90, 20}));
    // The switch must not carry progress across either: account 2 has its puzzle 7 alone, and
    // account 1 keeps puzzles 3 and 4.
    EXPECT_EQ(first.server->query("SELECT * FROM progress WHERE user_id = 2").size(), 1);
    EXPECT_EQ(first.server->query("SELECT * FROM progress WHERE user_id = 1").size(), 2);
}

TEST(Account, ALateSignInRefreshesHomeWithoutEndingItsTutorial)
{
    Phone phone;
    phone.configure({{u"tutorial"_qs, 0}, {u"filter"_qs, u"began"_qs}});
    setStandIn(phone, GAME_SERVICES, ASKING);
    phone.startAndSettle();
    const auto pictureCount = phone->images().size();
    // Written while home is already drawn under the filter for begun puzzles, so its tile can
    // appear only when the sign-in refreshes the screen.
    phone.services().storage.setPercentComplete(4, 40);

    choose(phone, SIGN_IN);
    EXPECT_EQ(phone.accountId(), u"1"_qs);
    EXPECT_TRUE(phone->seesText(u"ДАЛЕЕ"_qs));
    EXPECT_GT(phone->images().size(), pictureCount) << "the begun puzzle has its tile";
}

TEST(Profile, ShowsTheStatisticsAndSynchronisesOnRequest)
{
    Phone phone;
    phone.startAndSettle();
    phone.openProfile();
    for (const char* text : {"Профиль (ID 1)", "Последний раз: только что", "Разгадано", "Начато"})
        EXPECT_TRUE(phone->seesText(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(phone->seesText(u"Ваше лучшее время:"_qs));
    EXPECT_TRUE(phone->seesImage(u"avatar.jpg"_qs));
    phone.shot(u"profile-empty"_qs);

    phone.solve(40, 4000s);
    phone.solve(41, 5000s);
    phone.services().storage.setPercentComplete(4, 40);
    // A time for puzzle 40 that beats the player's own: 3725 seconds is shown as 1 h 2 min 5 s.
    // The player's best is 4000, as 5000 is slower, and the counts are 2 solved and 1 begun.
    phone.server->query("INSERT INTO times VALUES (9, 40, 3725, 0)");
    choose(phone, SYNC);
    const ScanwordRow best = phone.services().storage.getScanwordDataById(40).value();
    for (const QString& text :
         QStringList{u"4000 секунд"_qs, u"Сканворд: "_qs + best.name, u" 1 ч.  2 м.  5 с."_qs, u"2"_qs, u"1"_qs})
        EXPECT_TRUE(phone->seesText(text)) << qPrintable(text);
    EXPECT_TRUE(phone->seesImage(u"covers/"_qs + best.cover));
    phone.shot(u"profile-solved"_qs);

    phone.files().removeFile({u"covers/"_qs + best.cover, Folder::Caches});
    phone.now = phone->clock().now().addSecs(2 * 3600);
    phone.deployment().API_PATH = phone.deployment().SERVER_PATH = u"http://127.0.0.1:1/"_qs;
    phone.startAndSettle();
    phone.openProfile();
    EXPECT_TRUE(phone->seesText(u"Последний раз: 2 ч. назад"_qs));
    EXPECT_TRUE(phone->seesText(u"ошибка сети"_qs));
    EXPECT_TRUE(phone->seesImage(u"Images/cover.png"_qs));
    const UnixTime lastSync = phone.services().config.getLastTimeSync();
    choose(phone, SYNC);
    EXPECT_EQ(phone->alert(),
              Alert(u"Синхронизация"_qs, u"Ошибка синхронизации, проверьте подключение к интернету."_qs, {u"Ок"_qs}));
    choose(phone, u"Ок"_qs);
    EXPECT_TRUE(phone->seesText(u"Обновление..."_qs));
    // A failed synchronisation must not count as the latest one.
    EXPECT_EQ(phone.services().config.getLastTimeSync(), lastSync);
    phone.shot(u"profile-offline"_qs);

    // The side menu opens the profile also from the profile.
    phone.openProfile();
    EXPECT_FALSE(phone->seesText(u"Обновление..."_qs));
    phone->tapImage(u"Images/back-default.png"_qs);
    phone->wait(1s);
    EXPECT_EQ(phone->scene(), u"home"_qs);
}

struct SignInRoads : testing::TestWithParam<PlatformKind> {
    bool isIos() const { return GetParam() == PlatformKind::Ios; }
    /// What the game-services row offers a player who is signed in.
    QString gameServicesExit() const { return isIos() ? QString() : SIGN_OUT; }

    Phone phone{GetParam()};
};

TEST_P(SignInRoads, ANetworkLeadsOnToGameServicesAndAnAccount)
{
    phone.openProfileWithoutAccount();
    EXPECT_TRUE(phone->seesText(u"Профиль "_qs));
    EXPECT_TRUE(phone->seesImage(isIos() ? u"Images/Profile/icon_gc.png"_qs : u"Images/Profile/icon_gpgs.png"_qs));
    phone.press(VkRow);
    choose(phone, u"Отмена"_qs);
    EXPECT_FALSE(phone->alert());

    // The network alone makes no account: game services are asked next, and when they fail, the
    // Facebook sign-in is undone as well.
    phone.signIn(FacebookRow);
    choose(phone, u"Сбой"_qs);
    EXPECT_EQ(phone->alert().value().text,
              u"Синхронизация прервана. Для завершения нужно авторизироваться через Google Play Game Services."_qs);
    choose(phone, u"Ок"_qs);
    EXPECT_FALSE(phone.services().facebook.isLoggedIn());
    EXPECT_EQ(phone.buttons(), QStringList(4, SIGN_IN));

    phone.signIn(VkRow);
    choose(phone, SIGN_IN);
    const auto registrations = requestsTo(phone, REGISTRATION);
    ASSERT_EQ(registrations.size(), 1U);
    EXPECT_EQ(registrations[0].text("registration_type"), u"gpgs"_qs);
    EXPECT_EQ(registrations[0].text("social_id"), u"1001"_qs);
    EXPECT_EQ(phone.accountId(), u"1"_qs);

    // With an account in place a further network is looked up through checker.php, and the number
    // of registrations stays at 1.
    phone.signIn(FacebookRow);
    EXPECT_EQ(requestsTo(phone, u"checker.php"_qs).at(0).text("registration_type"), u"facebook"_qs);
    EXPECT_EQ(requestsTo(phone, REGISTRATION).size(), 1U);
    EXPECT_EQ(phone.buttons(), QStringList({gameServicesExit(), SIGN_OUT, SIGN_OUT, SIGN_IN}));
    for (const QString& picture : {u"avatar.jpg"_qs, u"1001.png"_qs, u"fb_3001"_qs})
        EXPECT_TRUE(phone->seesImage(picture)) << qPrintable(picture);
    phone.shot(isIos() ? u"profile-signed-in-ios"_qs : u"profile-signed-in"_qs);

    phone.press(VkRow);
    EXPECT_THAT(phone->takeToasts(), Contains(u"Вы вышли из Вконтакте."_qs));
    EXPECT_EQ(phone.buttons(), QStringList({gameServicesExit(), SIGN_IN, SIGN_OUT, SIGN_IN}));
    phone.press(FacebookRow);
    EXPECT_EQ(phone.buttons(), QStringList({gameServicesExit(), SIGN_IN, SIGN_IN, SIGN_IN}));

    // Now that the server knows the Facebook id, the same sign-in goes on to a second
    // registration.
    phone.server->query("INSERT INTO identities VALUES ('facebook', '3001', 1)");
    phone.signIn(FacebookRow);
    EXPECT_EQ(requestsTo(phone, REGISTRATION).at(1).text("registration_type"), u"facebook"_qs);
    // On iOS the game-services row has no button once signed in, so the sign-out below cannot be
    // tried.
    if (isIos())
        return;

    phone.signIn(VkRow);
    // Signing out of game services takes VK and Facebook along, but leaves the account on the
    // phone.
    phone.press(GameServicesRow);
    EXPECT_EQ(phone.buttons(), QStringList(4, SIGN_IN));
    EXPECT_EQ(phone.accountId(), u"1"_qs);
    // With an account a failure is silent, and a success registers nothing.
    phone.press(GameServicesRow);
    choose(phone, u"Сбой"_qs);
    EXPECT_FALSE(phone->alert());
    phone.signIn(GameServicesRow);
    EXPECT_EQ(phone.button(GameServicesRow).name, SIGN_OUT);
    EXPECT_EQ(requestsTo(phone, REGISTRATION).size(), 2U);
}

TEST_P(SignInRoads, TheSyncButtonTheEmailRowAndTheFirstRowAllAskForGameServices)
{
    phone.openProfileWithoutAccount();
    const auto cancelSignIn = [this] {
        choose(phone, u"Отмена"_qs);
        choose(phone, u"Ок"_qs);
    };
    choose(phone, SYNC);
    EXPECT_FALSE(phone->seesText(u"Обновление..."_qs));
    cancelSignIn();

    phone.press(EmailRow);
    EXPECT_EQ(phone->alert(),
              Alert(u"Email"_qs, u"К сожалению регистрация через email сейчас не доступна. Попробуйте позже."_qs,
                    {u"Ок"_qs}));
    choose(phone, u"Ок"_qs);
    cancelSignIn();
    EXPECT_FALSE(phone.accountId());

    phone.signIn(GameServicesRow);
    EXPECT_EQ(phone.accountId(), u"1"_qs);
    // With an account the message about email is all that appears, and no sign-in follows.
    phone.press(EmailRow);
    choose(phone, u"Ок"_qs);
    EXPECT_FALSE(phone->alert());
}

TEST_P(SignInRoads, ASignInThatEndsAfterTheScreenIsGoneStillRegisters)
{
    phone.openProfileWithoutAccount();
    phone.press(VkRow);
    // Leaves while the VK dialog is open. The two answers, for VK and then for game services,
    // arrive when the profile screen is gone, so neither may depend on it.
    phone.services().backEvent.toPrevScene();
    phone->wait(1s);
    choose(phone, SIGN_IN);
    choose(phone, SIGN_IN);
    EXPECT_EQ(phone->scene(), u"home"_qs);
    EXPECT_EQ(phone.accountId(), u"1"_qs);
}

INSTANTIATE_TEST_SUITE_P(Profile, SignInRoads, testing::Values(PlatformKind::Android, PlatformKind::Ios),
                         [](const auto& test) { return test.param == PlatformKind::Ios ? "Ios" : "Android"; });

TEST(RecommendedAuthorize, BlocksTheScreenAndLeadsToAnAccountAndTheProfile)
{
    Phone phone;
    phone.openProfileWithoutAccount();
    const auto open = [&phone] { phone.services().navigator.showOverlay(routes::recommendedAuthorize, {}, {}, false); };
    open();
    // The button is still found in the list of texts, but the overlay keeps the tap from reaching
    // it.
    phone.press(GameServicesRow);
    EXPECT_FALSE(phone->alert());
    phone->tapImage(u"Images/button_close.png"_qs);
    // Leaves the profile first, so that the one checked at the end can come only from the
    // overlay's own button.
    phone.services().backEvent.toPrevScene();
    phone->wait(1s);

    open();
    phone.shot(u"recommended-authorize"_qs);
    choose(phone, u"Авторизироваться"_qs);
    EXPECT_EQ(phone->scene(), u"profile"_qs);
    EXPECT_EQ(phone->overlay(), QString());
    choose(phone, SIGN_IN);
    EXPECT_EQ(phone.accountId(), u"1"_qs);
}

} // namespace
} // namespace kormela
