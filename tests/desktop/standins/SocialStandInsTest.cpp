#include "base/Json.h"
#include "desktop/standins/FacebookStandIn.h"
#include "desktop/standins/GameServicesStandIn.h"
#include "desktop/standins/LocalNotificationsStandIn.h"
#include "desktop/standins/PortraitHttp.h"
#include "desktop/standins/PushStandIn.h"
#include "desktop/standins/ShareSheetStandIn.h"
#include "desktop/standins/TwitterStandIn.h"
#include "desktop/standins/VkStandIn.h"
#include "services/account/GooglePlayGameServices.h"
#include "services/social/Facebook.h"
#include "services/social/Login.h"
#include "services/social/UserImage.h"
#include "services/social/Vkontakte.h"
#include "support/TestPlatform.h"

#include <QImage>

#include <gmock/gmock.h>

namespace kormela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum Button { Confirm, Fail, Cancel };

struct SocialStandIns : testing::Test, TestPlatform {
    void settle() { clock.advance(1ms); }
    void choose(Button button)
    {
        EXPECT_TRUE(nativeUi.alerts.back().title.startsWith(u"Имитация "));
        // The callback is taken out before it is called, so that an alert opened by the callback
        // can leave a new one in its place.
        std::exchange(nativeUi.choose, {})(button);
        settle();
    }
    void writeState(const QString& name, const QByteArray& text)
    {
        files.saveToFile({name, Folder::ApplicationSupport}, text);
    }
    /// That field of everything posted.
    QStringList posted(QStringView key) const
    {
        QStringList values;
        // The log holds one JSON object per line, in the order of posting; a record without the
        // field gives an empty string.
        for (const QByteArray& line : files.readFile(StandIn::POSTED).split('\n'))
            if (!line.isEmpty())
                values << json::decode(line)[key].toString();
        return values;
    }
    bool isPicture(const File& file) const { return !QImage::fromData(files.readFile(file)).isNull(); }

    /// A run of the game, as far as game services go.
    struct Launch {
        // Returns after the silent sign-in has finished, or with the prompt still open if the
        // state file asks for one. The client is declared before the services because they are
        // built on it.
        explicit Launch(SocialStandIns& test)
            : client(test.host),
              services(client, test.device, test.portraits, test.files, test.nativeUi, test.deployment)
        {
            services.auth();
            test.settle();
        }
        GameServicesStandIn client;
        GooglePlayGameServices services;
    };

    StandIn::Host host{files, clock, nativeUi};
    PortraitHttp portraits{http, clock, files};
};

TEST_F(SocialStandIns, TheLocalPlayerSignsInSilentlyWithAPicture)
{
    for (const PlatformKind platform : {PlatformKind::Android, PlatformKind::Ios}) {
        device.details.platform = platform;
        const Launch run(*this);
        EXPECT_EQ(run.services.getPlayerId(), u"local-player"_qs);
        EXPECT_TRUE(isPicture(GooglePlayGameServices::getPlayerPhotoInfo()));
        // Without this the picture from the first platform would satisfy the check for the second.
        files.removeFile(GooglePlayGameServices::getPlayerPhotoInfo());
    }
    EXPECT_TRUE(nativeUi.alerts.empty() && http.sent.empty());
}

TEST_F(SocialStandIns, TheBestScoreAndTheAchievementsShowInALaterRun)
{
    {
        Launch run(*this);
        // The lower score comes second and must not replace the 30, and the achievement unlocked
        // twice must be listed once.
        for (const int score : {30, 10}) {
            run.services.setHighscore(score);
            run.services.unlockAchievement(u"solved_1"_qs);
        }
        settle();
    }
    Launch run(*this);
    run.services.showLeaderboards();
    run.services.showAchievements();
    EXPECT_EQ(nativeUi.alerts.at(0).text, u"Доска почёта\n1. Игрок — 30"_qs);
    EXPECT_EQ(nativeUi.alerts.at(1).text, u"Открытые достижения:\nsolved_1"_qs);
}

TEST_F(SocialStandIns, TheStateFileChoosesThePlayerAndWhatFails)
{
    const QString stateFile = u"game-services.json"_qs;
    for (const QByteArray operation : {"init", "login", "player"}) {
        // A failure at any of these three steps, e.g. {"fail":["init"]}, leaves the game without a
        // player id.
        writeState(stateFile, R"({"fail":[")" + operation + R"("]})");
        EXPECT_EQ(Launch(*this).services.getPlayerId(), std::nullopt) << operation.data();
    }
    writeState(stateFile, R"({"ask":true,"playerId":"other"})");
    Launch run(*this);
    choose(Cancel);
    EXPECT_FALSE(run.services.isLogin());
    run.services.auth();
    choose(Confirm);
    EXPECT_EQ(run.services.getPlayerId(), u"other"_qs);
}

// Of three posts and three shares only the confirmed one of each is logged. groups.join is absent
// from the log because the state file makes it fail.
TEST_F(SocialStandIns, VkPostsOnlyWhatSucceeds)
{
    writeState(u"vk.json"_qs, R"({"fail":["groups.join"]})");
    VkStandIn client(host);
    Vkontakte vk(client, nativeUi, deployment);
    for (const Button button : {Fail, Cancel, Confirm}) {
        vk.post(u"hello"_qs);
        choose(button);
    }
    vk.joinGroup(u"1"_qs);
    for (const Button button : {Fail, Cancel, Confirm}) {
        vk.share({});
        choose(button);
    }
    EXPECT_THAT(posted(u"method"), ElementsAre(u"wall.post"_qs, u"share"_qs));
    EXPECT_EQ(nativeUi.toasts.count(u"Отправлено во Вконтакте."_qs), 1);
    EXPECT_TRUE(VkStandIn(host).userId());
}

TEST_F(SocialStandIns, EveryNetworkHasAnIdentityWithAPictureAndVkHasFriends)
{
    VkStandIn vkClient(host);
    FacebookStandIn facebookClient(host);
    TwitterStandIn twitter(host);
    Vkontakte vk(vkClient, nativeUi, deployment);
    Facebook facebook(facebookClient);
    Login login(vk, facebookClient, twitter);
    UserImage images(vk, facebookClient, twitter, portraits, files);
    facebook.init();
    settle();
    for (const SocialNetwork network : {SocialNetwork::Vk, SocialNetwork::Facebook, SocialNetwork::Twitter}) {
        login.get(owner, network, [&](const std::optional<SocialIdentity>& identity) {
            images.load(owner, network, identity.value().id, [](bool isError) { EXPECT_FALSE(isError); });
        });
        // Answers the sign-in prompt and settles, which runs the identity callback and the picture
        // load nested in it.
        choose(Confirm);
    }
    for (const QString& name : {u"1001.png"_qs, u"fb_3001"_qs, u"ivan_petrov_bigger.png"_qs})
        EXPECT_TRUE(isPicture({name, Folder::Temporary})) << name;
    EXPECT_TRUE(http.sent.empty());

    QJsonArray friends;
    const auto keep = [&](const Vkontakte::Answer& answer) {
        friends = answer.value()[u"response"][u"items"].toArray();
    };
    vk.inviteFriend(owner, {.user_id = u"2001"_qs}, {});
    vk.getFriendsList(owner, {}, keep);
    settle();
    EXPECT_EQ(friends.size(), 5);
    EXPECT_EQ(friends.at(0)[u"first_name"].toString(), u"Борис"_qs);
}

TEST_F(SocialStandIns, TheOtherChannelsPostOnlyWhatIsConfirmed)
{
    FacebookStandIn facebook(host);
    TwitterStandIn twitter(host);
    ShareSheetStandIn sheet(host);
    std::vector<ServiceResult::Status> tweets;
    // Each channel gets all three answers but leaves one record, from the confirmed round, in the
    // order of the calls. The tweet names a picture that the test never creates and still
    // completes.
    for (const Button button : {Fail, Cancel, Confirm}) {
        facebook.showLinkDialog({});
        choose(button);
        twitter.tweet(owner, u"hello"_qs, File{u"missing.jpg"_qs},
                      [&](const ServiceResult& result) { tweets.push_back(result.status); });
        choose(button);
        sheet.showPopup({}, SharePopup::System, {}, {});
        choose(button);
    }
    using enum ServiceResult::Status;
    EXPECT_THAT(tweets, ElementsAre(Failed, Cancelled, Completed));
    EXPECT_THAT(posted(u"service"), ElementsAre(u"facebook"_qs, u"twitter"_qs, u"share-sheet"_qs));
}

TEST_F(SocialStandIns, PushMessagesReachOnlyASubscribedGame)
{
    const QJsonObject data{{u"hints"_qs, 3}};
    EXPECT_FALSE(PushStandIn(host).deliver(data));
    // A refusal made before init must hold for the next object too. The message turned down there
    // is not kept for later, so only the one delivered after subscribing arrives.
    PushStandIn(host).setSubscription(false);

    PushStandIn push(host);
    std::vector<QJsonObject> received;
    push.init(owner, {}, {}, [&](const PushMessage& message) { received.push_back(message.additionalData.value()); });
    EXPECT_FALSE(push.deliver(data));
    push.setSubscription(true);
    EXPECT_TRUE(push.deliver(data));
    EXPECT_THAT(received, ElementsAre(data));
}

// Carries a text, a number, a sound and data, so an equality check shows whether a restart loses
// any of them.
const LocalNotification REMINDER{u"Come back"_qs, 2, u"a.wav"_qs, {{u"type"_qs, u"back"_qs}}};

TEST_F(SocialStandIns, ANotificationSurvivesARestartAndFiresOnce)
{
    LocalNotificationsStandIn(host).schedule(192h, REMINDER);
    clock.advance(100h);

    LocalNotificationsStandIn notifications(host);
    std::vector<LocalNotification> received;
    notifications.received.connect(owner, [&](const LocalNotification& fired) { received.push_back(fired); });
    EXPECT_EQ(notifications.launchNotification(), std::nullopt);
    // 100 of the 192 hours have passed, so 92 remain, and nothing may fire a second early.
    clock.advance(92h - 1s);
    EXPECT_THAT(received, IsEmpty());
    clock.advance(1s);
    // Once fired, it no longer counts as the notification that launches the game.
    EXPECT_EQ(LocalNotificationsStandIn(host).launchNotification(), std::nullopt);

    notifications.schedule(1s, {});
    notifications.cancelAll();
    clock.advance(1h);
    EXPECT_THAT(received, ElementsAre(REMINDER));
}

TEST_F(SocialStandIns, ANotificationThatFellDueMeanwhileLaunchesTheGameUntilItIsCancelled)
{
    LocalNotificationsStandIn(host).schedule(192h, REMINDER);
    clock.advance(200h);
    EXPECT_EQ(LocalNotificationsStandIn(host).launchNotification(), REMINDER);

    LocalNotificationsStandIn notifications(host);
    EXPECT_EQ(notifications.launchNotification(), REMINDER);
    notifications.cancelAll();
    EXPECT_EQ(LocalNotificationsStandIn(host).launchNotification(), std::nullopt);
}

} // namespace
} // namespace kormela
