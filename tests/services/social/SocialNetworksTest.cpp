/*
 * Runs the VK, Facebook and Twitter services against fake clients whose sign-ins and requests the
 * test answers by hand. This makes the order of events explicit: a call may have to wait for a
 * sign-in, and each test decides how that ends and which reply follows. Callbacks write into the
 * lists of the fixture, so a callback that never came shows as a missing entry. The last two tests
 * cover profile pictures, which end up as files in the temporary folder.
 */
#include "services/social/Facebook.h"
#include "services/social/Login.h"
#include "services/social/UserImage.h"
#include "services/social/Vkontakte.h"
#include "support/FakeSocial.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace kormela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SocialNetworks : testing::Test, TestPlatform {
    void getIdentity(SocialNetwork network)
    {
        login.get(owner, network, [this](const std::optional<SocialIdentity>& identity) {
            // "nothing" records an answer without an identity, which differs from no answer at
            // all, where the list does not grow.
            identities << (identity ? identity->id + u' ' + identity->name : u"nothing"_qs);
        });
    }
    void loadImage(SocialNetwork network, const QString& id)
    {
        images.load(owner, network, id, [this](bool isError) { imageErrors.push_back(isError); });
    }

    FakeVkClient vkClient;
    FakeFacebookClient facebookClient;
    FakeTwitterClient twitter;
    Vkontakte vk{vkClient, nativeUi, deployment};
    Login login{vk, facebookClient, twitter};
    UserImage images{vk, facebookClient, twitter, http, files};

    std::vector<bool> answers;
    // Notes only whether there was an answer, true for success and false for failure.
    Vkontakte::Listener listener = [this](const Vkontakte::Answer& answer) { answers.push_back(answer.has_value()); };
    QStringList identities;
    std::vector<bool> imageErrors;
};

TEST_F(SocialNetworks, AVkCallWaitsForItsSignInAndIsDroppedWithIt)
{
    vk.post(owner, u"a"_qs, listener);
    vkClient.logins.answer(ServiceResult::cancelled());
    vk.post(owner, u"b"_qs, listener);
    vkClient.logins.answer(SERVICE_FAILURE);
    // The temporary owner is gone by the end of this statement. The post is still sent after the
    // sign-in, but its listener is not called, so answers stays empty.
    vk.post(Owner(), u"c"_qs, listener);
    vkClient.completeSignIn();
    vkClient.answer(R"({"response":1})");
    // Already signed in, so there is only a toast and the callback does not run.
    vk.login(owner, [] { FAIL(); });
    vk.logout();

    EXPECT_THAT(vkClient.sent, ElementsAre(u"wall.post|message=c"_qs));
    EXPECT_THAT(answers, IsEmpty());
    // The cancelled sign-in left no toast, only the failed one did. Both dropped their waiting
    // posts for good, so "c" is the only one sent.
    EXPECT_THAT(nativeUi.toasts, ElementsAre(u"К сожалению, не удалось зайти во Вконтакте."_qs,
                                             u"ВКонтакте вход успешно выполнен."_qs, u"Помещено на стену ВКонтакте."_qs,
                                             u"Вы уже зашли через Вконтакте."_qs, u"Вы вышли из Вконтакте."_qs));
}

TEST_F(SocialNetworks, OnlyAVkAnswerWithoutAnErrorIsASuccess)
{
    vkClient.id = u"42"_qs;
    // A completed request is not enough: the reply must be JSON, must not be null and must not
    // contain an error member.
    const std::pair<ServiceResult, bool> cases[] = {
        {ServiceResult::completed(R"({"response":1})"), true},
        {ServiceResult::completed(R"({"error":{"error_code":15}})"), false},
        {ServiceResult::completed("null"), false},
        {ServiceResult::completed("<html>"), false},
        {ServiceResult::completed(), false},
        {SERVICE_FAILURE, false},
    };
    for (const auto& [result, isSuccess] : cases) {
        vk.joinGroup(owner, u"5"_qs, listener);
        vkClient.requests.answer(result);
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(isSuccess)) << result.response.data();
        EXPECT_THAT(std::exchange(nativeUi.toasts, {}),
                    ElementsAre(isSuccess ? u"Вы успешно присоединились к группе."_qs
                                          : u"К сожалению, не удалось присоединиться к группе."_qs));
    }
    EXPECT_EQ(vkClient.sent.first(), u"groups.join|group_id=5|not_sure=0"_qs);
}

TEST_F(SocialNetworks, VkFriendsAndInvitationsSpeakOnlyOfFailure)
{
    vkClient.id = u"42"_qs;
    // "{}" has no error member and counts as success, which gives no toast here. The empty reply
    // is a failure and gives one toast for each call.
    for (const QByteArray response : {"{}", ""}) {
        vk.getFriendsList(owner, {}, listener);
        vk.inviteFriend(owner, {.user_id = u"9"_qs}, listener);
        vkClient.answer(response);
        vkClient.answer(response);
    }
    EXPECT_THAT(vkClient.sent.first(2),
                ElementsAre(u"apps.getFriendsList|count=5000|extended=1|offset=0|type=invite"_qs,
                            u"apps.sendRequest|key=key|name=names|text=Приглашение|type=invite|user_id=9"_qs));
    EXPECT_THAT(nativeUi.toasts, ElementsAre(u"К сожалению, не удалось получить список друзей."_qs,
                                             u"К сожалению, не удалось пригласить друга."_qs));
}

TEST_F(SocialNetworks, TheVkShareDialogToastsUnlessTheContentHasAListener)
{
    vkClient.id = u"42"_qs;
    int ownEvents = 0;
    for (const ServiceResult& result : {ServiceResult::completed(), SERVICE_FAILURE}) {
        vk.share(owner, {}, listener);
        // A listener inside the content takes the result over, so neither a toast nor the outer
        // listener follows. Two rounds therefore give two own events and two answers.
        vk.share(owner, {.listener = [&](const ServiceResult&) { ++ownEvents; }}, listener);
        vkClient.dialogs.answer(result);
        vkClient.dialogs.answer(result);
    }
    // Content without a link gets the address of the site.
    EXPECT_EQ(vkClient.shared.at(0).link, deployment.SITE_URL);
    EXPECT_EQ(ownEvents, 2);
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_THAT(nativeUi.toasts,
                ElementsAre(u"Отправлено во Вконтакте."_qs, u"К сожалению, не удалось поделиться во ВКонтакте."_qs));
}

TEST_F(SocialNetworks, TheVkIdentityFillsInMissingNames)
{
    getIdentity(SocialNetwork::Vk);
    // A failed VK sign-in leaves the request without an answer, which is why four requests give
    // only three identities.
    vkClient.logins.answer(SERVICE_FAILURE);
    getIdentity(SocialNetwork::Vk);
    vkClient.completeSignIn();
    vkClient.answer(R"({"response":[{"last_name":"Орлова"}]})");
    // An empty list still yields the signed-in id with both default names, while an unreadable
    // reply yields no identity.
    for (const QByteArray response : {R"({"response":[]})", ""}) {
        getIdentity(SocialNetwork::Vk);
        vkClient.answer(response);
    }
    EXPECT_THAT(identities, ElementsAre(u"42 Имя Орлова"_qs, u"42 Имя Фамилия"_qs, u"nothing"_qs));
}

TEST_F(SocialNetworks, EachFacebookRequestAnswersOnce)
{
    facebookClient.isInitialised = false;
    // Before the client is initialised the request is dropped: it neither starts a login nor is
    // answered later.
    getIdentity(SocialNetwork::Facebook);
    facebookClient.isInitialised = true;
    getIdentity(SocialNetwork::Facebook);
    // A cancelled sign-in does not end the request. The successful one below still continues it,
    // without a second login call.
    facebookClient.endSignIn(ServiceResult::cancelled());
    EXPECT_THAT(facebookClient.calls, ElementsAre(u"login"_qs));

    facebookClient.endSignIn();
    facebookClient.answer(ServiceResult::completed(R"({"id":"12_34","name":"Ann"})"));
    // A second reply to the same request must be ignored. The id of the first was cut at the
    // underscore, from 12_34 to 12.
    facebookClient.answer(ServiceResult::completed(R"({"id":"5","name":"Again"})"));
    getIdentity(SocialNetwork::Facebook);
    facebookClient.answer(SERVICE_FAILURE);
    EXPECT_THAT(facebookClient.calls, ElementsAre(u"login"_qs, u"me"_qs, u"me"_qs));
    EXPECT_THAT(identities, ElementsAre(u"12 Ann"_qs, u"nothing"_qs));
}

TEST_F(SocialNetworks, TwitterAnswersAFailedSignInToo)
{
    getIdentity(SocialNetwork::Twitter);
    // Unlike with VK, a failed sign-in is answered here.
    twitter.logins.answer(SERVICE_FAILURE);
    getIdentity(SocialNetwork::Twitter);
    twitter.logins.answer();
    twitter.users.answer(TwitterUser{u"ann"_qs, u"Ann"_qs});
    EXPECT_THAT(identities, ElementsAre(u"nothing"_qs, u"ann Ann"_qs));
}

TEST_F(SocialNetworks, AFacebookLinkWaitsForTheSignIn)
{
    Facebook facebook(facebookClient);
    facebook.init();
    facebookClient.onInitialised();
    const FacebookLink link{.title = u"t"_qs};
    facebook.post(link);
    // The link survives the failure and goes out after the next successful sign-in. The second
    // post then needs no login, so the calls contain just one.
    facebookClient.endSignIn(SERVICE_FAILURE);
    EXPECT_THAT(facebookClient.links, IsEmpty());
    facebookClient.endSignIn();
    facebook.post(link);
    EXPECT_THAT(facebookClient.links, ElementsAre(link, link));
    EXPECT_THAT(facebookClient.calls, ElementsAre(u"install"_qs, u"login"_qs));
}

TEST_F(SocialNetworks, PicturesLandInTheTemporaryFolder)
{
    vkClient.id = u"42"_qs;
    loadImage(SocialNetwork::Vk, u"8"_qs);
    // A profile without a photo ends the load without a callback, so the four loads below leave
    // three results.
    vkClient.answer(R"({"response":[{}]})");
    loadImage(SocialNetwork::Vk, u"9"_qs);
    vkClient.answer(R"({"response":[{"photo_100":"https://vk.test/9"}]})");
    http.answer(u"vk.test/9"_qs, "vk");
    for (const int status : {404, 200}) {
        // Also checked in the second round, to show that the 404 reply was not saved as a picture.
        EXPECT_FALSE(images.isExist(SocialNetwork::Facebook, u"5"_qs));
        loadImage(SocialNetwork::Facebook, u"5"_qs);
        http.answer(u"https://graph.test/5/picture?type=large"_qs, "fb", status);
    }
    EXPECT_THAT(imageErrors, ElementsAre(false, true, false));
    EXPECT_THAT(files.listFiles({{}, Folder::Temporary}), ElementsAre(u"9.png"_qs, u"fb_5"_qs));
    EXPECT_TRUE(images.isExist(SocialNetwork::Vk, u"9"_qs));
}

TEST_F(SocialNetworks, AnIdThatIsNoPlainNameNamesNoFile)
{
    vkClient.id = u"42"_qs;
    // An id becomes part of a file name, so one that is empty or has a slash or backslash gets no
    // name. Otherwise the path could leave the temporary folder.
    for (const QString& id : {QString(), u"../documents/config.json"_qs, u"/etc/x"_qs, u"a\\b"_qs}) {
        for (const SocialNetwork network : {SocialNetwork::Vk, SocialNetwork::Facebook, SocialNetwork::Twitter}) {
            EXPECT_EQ(UserImage::getFileName(network, id), QString());
            EXPECT_FALSE(images.isExist(network, id));
            loadImage(network, id);
        }
    }
    // The loads stop before any network is asked.
    EXPECT_TRUE(vkClient.sent.empty() && http.sent.empty() && twitter.images.empty());
}

} // namespace
} // namespace kormela
