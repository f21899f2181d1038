/*
 * Plays the game services through sign-in, failure and sign-out on Android, iOS and the simulator,
 * and checks the achievement thresholds. startOn() creates the service for a platform and begins
 * to sign in. The test then answers the fake client's pending steps one by one and compares the
 * events heard, written as short texts, with the calls that reached the client.
 */
#include "services/account/GooglePlayGameServices.h"

#include "services/account/AchievementSolvedList.h"
#include "support/FakeSocial.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace kormela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const GamePlayer WITH_PICTURE{u"g1"_qs, u"Аня"_qs, u"https://pictures.test/g1"_qs};

struct GameServices : testing::Test, TestPlatform {
    void startOn(PlatformKind platform)
    {
        // The platform is set before the service is built and asked to sign in, since it decides
        // how both proceed.
        device.details.platform = platform;
        services.emplace(client, device, http, files, nativeUi, deployment);
        services->auth(owner, [this](const GameServicesEvent& event) {
            // Indexed by the event type, so the order must match that of the enumeration.
            const QStringList types{u"init"_qs, u"login"_qs, u"avatar"_qs};
            // Shows the player id or, without one, the name of the picture file. If both are
            // empty, trimming leaves just the type, as in "init".
            const QString detail = event.isError ? u"error"_qs : event.player.playerId.value_or(event.avatar.name);
            events << (types[static_cast<int>(event.type)] + u' ' + detail).trimmed();
        });
    }

    FakeGameServicesClient client;
    std::optional<GooglePlayGameServices> services;
    QStringList events;
};

TEST_F(GameServices, AndroidSignsInAndFetchesThePictureUntilItHasIt)
{
    startOn(PlatformKind::Android);
    client.completeSignIn(WITH_PICTURE);
    // A failed download raises no event and is tried again at the next sign-in.
    http.answer(u"pictures.test"_qs, "not found", 404);
    EXPECT_THAT(events, ElementsAre(u"init"_qs, u"login g1"_qs));

    events.clear();
    services->logout();
    EXPECT_FALSE(services->isLogin());
    EXPECT_EQ(services->getPlayerName(), u"Аня"_qs);
    services->auth();
    // Signing out also discards the initialisation, so "init" is heard a second time.
    client.completeSignIn(WITH_PICTURE);
    http.answer(u"pictures.test"_qs, "picture");
    EXPECT_THAT(events, ElementsAre(u"init"_qs, u"login g1"_qs, u"avatar avatar.jpg"_qs));
    EXPECT_EQ(files.readFile({u"avatar.jpg"_qs, Folder::Caches}), "picture");

    services->logout();
    services->auth();
    client.completeSignIn(WITH_PICTURE);
    // The picture is already stored, so this sign-in sends no request for it.
    EXPECT_THAT(http.waiting(), IsEmpty());
}

TEST_F(GameServices, EachFailureIsReportedAndTheNextSignInGoesOnFromIt)
{
    startOn(PlatformKind::Android);
    client.inits.answer(SERVICE_FAILURE);
    EXPECT_THAT(nativeUi.alerts, ElementsAre(Alert{u"Init failed!"_qs, u"broken"_qs, {u"OK"_qs}}));

    services->auth();
    client.inits.answer();
    // A cancelled sign-in is reported as a login error.
    client.logins.answer(ServiceResult::cancelled());
    EXPECT_FALSE(services->isLogin());

    services->auth();
    // Initialisation has succeeded before, so this attempt goes straight to the login.
    EXPECT_TRUE(client.inits.empty());
    // The login works but yields no player: the service counts as signed in, yet the listener
    // hears an error.
    client.completeSignIn(std::nullopt);
    EXPECT_TRUE(services->isLogin());
    EXPECT_THAT(events, ElementsAre(u"init error"_qs, u"init"_qs, u"login error"_qs, u"login error"_qs));
}

TEST_F(GameServices, TheLastListenerHearsASignInThatAnotherBegan)
{
    startOn(PlatformKind::Android);
    int logins = 0;
    Lifetime screen;
    client.inits.answer();
    // The new listener takes the place of the fixture's, in the middle of a sign-in that the
    // latter began.
    services->auth(screen, [&](const GameServicesEvent& event) { logins += event.isSuccessfulLogin() ? 1 : 0; });
    client.completeSignIn();
    // Already signed in, so the login is reported again at once, without the client.
    services->auth();
    EXPECT_EQ(logins, 2);

    screen.end();
    services->auth();
    EXPECT_EQ(logins, 2);
    // The fixture's listener heard nothing after it was replaced, and it does not return when the
    // screen ends.
    EXPECT_THAT(events, ElementsAre(u"init"_qs));
}

TEST_F(GameServices, ScreensAskedForWhileSignedOutOpenOnePerSignIn)
{
    startOn(PlatformKind::Android);
    client.inits.answer();
    client.logins.answer(SERVICE_FAILURE);
    // Scores and achievements reported while signed out are dropped, whereas a request for a
    // screen is kept, even if the sign-in it starts is cancelled.
    services->setHighscore(5);
    services->unlockAchievement(u"early"_qs);
    services->showAchievements();
    client.logins.answer(ServiceResult::cancelled());
    EXPECT_THAT(client.calls, IsEmpty());

    services->showLeaderboards();
    client.completeSignIn();
    services->logout();
    services->auth();
    client.completeSignIn();
    services->setHighscore(9);
    services->unlockAchievement(u"a"_qs);
    // The latest request, leaderboards, opens first, and the achievements wait for the following
    // sign-in. Of the scores, only 9 arrives.
    EXPECT_THAT(client.calls, ElementsAre(u"leaderboards"_qs, u"logout"_qs, u"achievements"_qs, u"score rating 9"_qs,
                                          u"unlock a"_qs));
}

TEST_F(GameServices, IosSignsInOnlyByInitialisingAndShowsScreensRegardless)
{
    startOn(PlatformKind::Ios);
    // A login can be answered here without an initialisation before it, and no "init" event is
    // heard.
    client.logins.answer(SERVICE_FAILURE);
    services->showLeaderboards();
    services->auth();
    client.completeSignIn();
    // The picture comes from the client, where Android loads it from a URL.
    client.photos.answer();
    EXPECT_THAT(events, ElementsAre(u"login error"_qs, u"login g1"_qs, u"avatar avatar.jpg"_qs));

    services->logout();
    services->auth();
    // After signing out, asking again starts nothing, and the sign-out itself is not passed to the
    // client.
    EXPECT_TRUE(client.inits.empty() && client.logins.empty());
    EXPECT_THAT(client.calls, ElementsAre(u"leaderboards"_qs));
}

TEST_F(GameServices, TheSimulatorHasNoClient)
{
    startOn(PlatformKind::Simulator);
    // The call reports success although nothing is shown.
    EXPECT_TRUE(services->showAchievements());
    EXPECT_TRUE(client.inits.empty() && client.logins.empty() && client.calls.empty() && events.empty());
}

TEST(Achievements, AreReachedAtTheirThresholds)
{
    const AchievementSolvedList list{Deployment()};
    // Each row gives the solved count, the achievements reached and the number left to the next.
    // At 4 one more is needed for the threshold 5; at 5 it is reached and 5 are left to 10. There
    // is no remainder at 0, nor at 1000, where the last one is reached.
    const std::tuple<int, std::size_t, std::optional<qint64>> cases[] = {
        {0, 0, std::nullopt}, {1, 1, 4}, {4, 1, 1}, {5, 2, 5}, {999, 9, 1}, {1000, 10, std::nullopt}};
    for (const auto& [solved, reached, remaining] : cases) {
        EXPECT_EQ(list.reached(solved).size(), reached) << solved;
        EXPECT_EQ(list.remainingToNext(solved), remaining) << solved;
    }
    for (const Achievement& achievement : list.all())
        EXPECT_EQ(achievement.id, u"solved_%1"_qs.arg(achievement.count));
}

} // namespace
} // namespace kormela
