/*
 * Checks how a player's account is registered, linked, replaced and looked up when the server
 * answers well, badly or not at all. The fixture joins the sign-in classes to one User, one
 * configuration and one catalogue, so an outcome shows in user, in the stored file and in the
 * recorded toasts and alerts. A request waits in http until the test answers or fails it, and the
 * game services client is completed by hand too, so the order of lines in a test is the order of
 * events.
 */
#include "model/catalogue/Catalog.h"
#include "model/settings/ConfigManager.h"
#include "services/account/AccountSignIn.h"
#include "services/account/GooglePlayGameServices.h"
#include "services/account/UserExists.h"
#include "services/account/UserLogin.h"
#include "services/account/UserUpdate.h"
#include "services/analytics/FirstSession.h"
#include "services/api/ApiServer.h"
#include "services/crash/SessionLog.h"
#include "services/sync/Synchronizer.h"
#include "support/FakeSocial.h"
#include "support/FullDisk.h"
#include "support/TestCatalog.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace kormela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString REGISTRATION = u"registration_v2.php"_qs;
const QString UPDATE = u"update.php"_qs;
const PlayerRecord PLAYER{u"g1"_qs, u"Аня"_qs};
// The token contains an ampersand, so a URL that carries it unescaped would be cut short at that
// point.
const User VK_ACCOUNT{u"7"_qs, u"Old"_qs, u"vk"_qs, u"42"_qs, u"2020-01-02 03:04:05"_qs, u"h&1"_qs};

struct AccountRequests : testing::Test, TestPlatform {
    AccountRequests() { firstSession.init(); }

    // Sets the account both in memory and in the configuration, which sign-in has to keep in step.
    void adopt(const User& account)
    {
        user = account;
        config.setUser(user);
    }
    // Loads the configuration afresh from the files, so the result is what was saved and not what
    // config still holds in memory.
    User storedUser()
    {
        ConfigManager reread(files, clock, catalog);
        reread.load();
        return reread.getUser();
    }
    // Runs until nothing waits, which includes requests that are sent in reply to an earlier
    // failure.
    void failEveryRequest()
    {
        while (!http.waiting().isEmpty())
            http.fail();
    }

    // The members are built in this order and later ones receive earlier ones, so the catalogue
    // and the user have to stay ahead of the classes that work with them.
    Catalog catalog;
    User user;
    ConfigManager config{files, clock, catalog};
    ApiServer api{deployment, http, nativeUi, catalog, user};
    Synchronizer sync{{api, config, catalog, preferences, clock, user, {}}};
    SessionLog sessionLog{clock};
    FirstSession firstSession{files};
    UserLogin login{{http, clock, nativeUi, deployment, config, user, sync, sessionLog, firstSession}};
    UserUpdate update{http, deployment, config, user};
    FakeGameServicesClient client;
    GooglePlayGameServices gameServices{client, device, http, files, nativeUi, deployment};
    AccountSignIn signIn{gameServices, login, update, user};
};

TEST_F(AccountRequests, RegistrationStoresTheAccountAndTakesOverItsSettings)
{
    std::vector<int> hintsAtRebuild;
    login.synchronised.connect(owner, [&] { hintsAtRebuild.push_back(config.getHints()); });

    // The values are chosen to need escaping: a colon, a space, and a name whose Base64 form
    // contains plus signs, which must arrive as "%2B".
    login.registrationService({u"g:1"_qs, u"Я>?>>"_qs}, RegistrationType::Vk, u"4 2"_qs);
    EXPECT_EQ(http.sent.at(0).url,
              deployment.API_PATH +
                  u"registration_v2.php?name=0K8%2BPz4%2B&registration_type=vk&gpgs_id=g%3A1&social_id=4%202"_qs);
    EXPECT_EQ(http.sent.at(0).method, HttpMethod::Get);

    // Registration goes by the body: despite status 500 the account is accepted, unlike in an
    // update.
    http.answer(REGISTRATION, R"({"state":"ok","user_id":7,"hash":"h","date_added":"2020-01-02 03:04:05"})", 500);
    EXPECT_EQ(user, (User{u"7"_qs, u"Я>?>>"_qs, u"vk"_qs, {}, u"2020-01-02 03:04:05"_qs, u"h"_qs}));
    EXPECT_EQ(storedUser(), user);
    EXPECT_THAT(nativeUi.toasts, ElementsAre(u"Вход успешно выполнен"_qs));
    EXPECT_EQ(firstSession.getSessionLog()[u"registration"].toString(), u"gpgs"_qs);
    // The indicator stays on after registration, since the settings of the new account are still
    // on their way.
    EXPECT_TRUE(nativeUi.isActivityIndicatorOn);

    http.answer(u"get/settings/"_qs, R"({"settings":{"rating":50,"hints":{"count":77}}})");
    // The other requests may fail without holding up the end: synchronised is emitted once, when
    // the 77 hints are already in place.
    failEveryRequest();
    EXPECT_THAT(hintsAtRebuild, ElementsAre(77));
    EXPECT_FALSE(nativeUi.isActivityIndicatorOn);
}

TEST_F(AccountRequests, AnotherAccountNeverInheritsTheProgress)
{
    createTestCatalog(catalog, files, 1);
    catalog.execute(u"UPDATE scanword SET percent = 40"_qs);
    const File save{u"1/1/"_qs + SCANWORD_SAVE_NAME_V2};
    files.createFolder({u"1/1"_qs});
    files.saveToFile(save, "[]");
    adopt(VK_ACCOUNT);
    // As at start-up, before the loader has run.
    catalog.close();
    const auto signInAsAnother = [this] {
        login.registrationService(PLAYER, RegistrationType::Gpgs);
        http.answer(REGISTRATION, R"({"state":"ok","user_id":8,"hash":"h"})");
    };

    {
        // With the disk full, clearing the old progress throws. The account must then stay as it
        // was in memory and in the configuration, with its save file, or the new account would
        // take over the old progress. The block ends the shortage before the second try.
        const FullDisk full(0);
        EXPECT_THROW(signInAsAnother(), SqlError);
    }
    EXPECT_EQ(user, VK_ACCOUNT);
    EXPECT_EQ(config.getUser(), VK_ACCOUNT);
    EXPECT_TRUE(files.fileIsExists(save));
    EXPECT_FALSE(nativeUi.isActivityIndicatorOn);

    signInAsAnother();
    EXPECT_EQ(user.id, u"8"_qs);
    EXPECT_FALSE(files.fileIsExists(save));
    catalog.open(files, {DATABASE_NAME});
    // The scanword itself is still in the catalogue and only its 40 percent are gone.
    EXPECT_EQ(SQLiteHelper::selectInteger(catalog, u"SELECT COUNT(*) FROM scanword WHERE percent IS NULL"_qs), 1);
}

TEST_F(AccountRequests, AFailedRegistrationChangesNothing)
{
    adopt(VK_ACCOUNT);
    // Success takes a state of "ok", a user id and a hash that is not empty. Each response lacks
    // one of these or cannot be read, and the third is refused for its state although it brings
    // both an id and a hash.
    const HttpResponse responses[] = {
        {.isError = true},
        {.status = 200, .body = "<html>"},
        {.status = 200, .body = R"({"state":"error","user_id":8,"hash":"h"})"},
        {.status = 200, .body = R"({"state":"ok","hash":"h"})"},
        {.status = 200, .body = R"({"state":"ok","user_id":8})"},
        {.status = 200, .body = R"({"state":"ok","user_id":8,"hash":""})"},
    };
    for (const HttpResponse& response : responses) {
        login.registrationService(PLAYER, RegistrationType::Gpgs);
        http.answer(REGISTRATION, response);
        EXPECT_EQ(user, VK_ACCOUNT) << response.body.data();
        EXPECT_FALSE(nativeUi.isActivityIndicatorOn);
    }
    EXPECT_EQ(storedUser(), VK_ACCOUNT);
    EXPECT_THAT(nativeUi.toasts, IsEmpty());
}

TEST_F(AccountRequests, AnIncompletePlayerIsLoggedAndToldInsteadOfRegistered)
{
    login.registrationService({u"g1"_qs, std::nullopt}, RegistrationType::Gpgs);
    EXPECT_THAT(nativeUi.alerts, IsEmpty());
    // The alert is put off through the clock, so it is absent right after the call and appears
    // once time moves on.
    clock.advance(1ms);
    EXPECT_THAT(nativeUi.alerts,
                ElementsAre(Alert{u"Ошибка"_qs, u"Ошибка авторизации, синхронизация не работает"_qs, {u"Ok"_qs}}));
    EXPECT_TRUE(sessionLog.getJsonLogs().contains(R"("user_name":"nil")"));
    EXPECT_TRUE(http.sent.empty());
}

TEST_F(AccountRequests, SignInRegistersOnlyWithoutAnAccount)
{
    signIn.signInAtStartUp();
    client.completeSignIn();
    // This also checks the request, because the text must occur in its URL: the player id is sent
    // and the social id is empty.
    http.fail(u"registration_type=gpgs&gpgs_id=g1&social_id="_qs);
    // The player is still signed in to the game services, so the second attempt registers at once,
    // without another round with the client.
    signIn.signIn();
    http.fail(REGISTRATION);

    adopt(VK_ACCOUNT);
    signIn.signIn();
    EXPECT_THAT(http.waiting(), IsEmpty());
}

TEST_F(AccountRequests, StartUpLinksAnAccountMadeAnotherWayOnceAndKeepsItsToken)
{
    adopt(VK_ACCOUNT);
    signIn.signInAtStartUp();
    client.completeSignIn();
    EXPECT_EQ(http.sent.at(0).url, deployment.API_PATH + u"update.php?user_id=7&hash=h%261&gpgs_id=g1"_qs);
    EXPECT_EQ(http.sent.at(0).method, HttpMethod::Post);
    // An update needs a good status as well as a good body. This one is ignored, so the next
    // start-up asks again.
    http.answer(UPDATE, R"({"state":"ok"})", 500);
    EXPECT_EQ(user, VK_ACCOUNT);

    signIn.signInAtStartUp();
    http.answer(UPDATE, R"({"state":"ok"})");
    // The answer brought no name or hash, so the old ones stay and just the registration type
    // changes. That type then stops further start-ups from linking again.
    User linked = VK_ACCOUNT;
    linked.registration_type = u"gpgs"_qs;
    EXPECT_EQ(storedUser(), linked);

    signIn.signInAtStartUp();
    EXPECT_THAT(http.waiting(), IsEmpty());
}

TEST_F(AccountRequests, AnUpdateAppliesOnlyToTheAccountThatAskedForIt)
{
    adopt(VK_ACCOUNT);
    // The answer for 6 comes first and must leave account 7 untouched. The answer for 7 then
    // replaces both name and hash.
    for (const QString& id : {u"6"_qs, u"7"_qs}) {
        update.update(id, u"h"_qs, u"g1"_qs);
        http.answer(UPDATE, R"({"state":"ok","name":"New","hash":"new"})");
        EXPECT_EQ(user.hash, id == u"7" ? u"new"_qs : VK_ACCOUNT.hash);
        EXPECT_EQ(user.name, id == u"7" ? u"New"_qs : VK_ACCOUNT.name);
    }
}

TEST_F(AccountRequests, TheCheckAnswersOnlyWhenTheServerDid)
{
    // A readable refusal and unreadable text with status 200 both count as "no". With status 500
    // or a failed request the callback is not called, so answer stays empty.
    const std::pair<HttpResponse, std::optional<bool>> cases[] = {
        {{.status = 200, .body = R"({"state":"ok"})"}, true},
        {{.status = 200, .body = "no"}, false},
        {{.status = 500, .body = R"({"state":"ok"})"}, std::nullopt},
        {{.isError = true}, std::nullopt},
    };
    UserExists exists(http, deployment);
    for (const auto& [response, expected] : cases) {
        std::optional<bool> answer;
        exists.isExists(owner, RegistrationType::Facebook, u"5"_qs, [&](bool isExists) { answer = isExists; });
        http.answer(u"checker.php?registration_type=facebook&social_id=5"_qs, response);
        EXPECT_EQ(answer, expected) << response.status;
    }
}

} // namespace
} // namespace kormela
