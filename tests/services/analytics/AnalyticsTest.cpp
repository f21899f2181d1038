/*
 * Checks how one analytics call fans out to two services and what each of them receives. A call on
 * the shared composite reaches the mobile adapter, whose fake client records text lines, and the
 * web adapter, whose client posts form hits through the fake network. The expect helper compares
 * both records and empties them, so one test can run through many operations in turn. Further
 * tests change the platform, the deployment or the state of the mobile client to see which calls
 * are held back, let through or thrown. The last test drives a separate product adapter against a
 * strict mock.
 */
#include "model/settings/User.h"
#include "platform/ProductAnalytics.h"
#include "services/analytics/GoogleAnalitycs.h"
#include "services/analytics/MeasurementClient.h"
#include "services/analytics/MixpanelAdapter.h"
#include "support/TestTelemetry.h"

#include <gmock/gmock.h>

namespace kormela {
namespace {

// The platform base is built before the members, so they can take its deployment, network and
// device by reference. User stands before telemetry for the same reason, and telemetry before the
// reference to its composite.
struct AnalyticsTest : testing::Test, TestPlatform {
    AnalyticsTest()
    {
        // These values are set after webClient has been constructed, yet its hits use them. The
        // client therefore has to read the deployment when it sends and must not copy it on
        // construction.
        deployment.GA_URL = u"https://web.invalid/collect"_qs;
        deployment.GA_TRACKING_ID = u"UA-1"_qs;
        deployment.GA_TRACKING_TEST_ID = u"UA-2"_qs;
        webAdapter.init(webClient);
        // The composite from telemetry already feeds the mobile adapter; adding the web adapter
        // makes every later call go to both.
        analytics.add(webAdapter);
    }

    /// Checks and forgets what both services got. The hit is given from its type on.
    void expect(const char* mobile, const char* web, std::source_location where = std::source_location::current())
    {
        // All comparisons share this one body, so the trace is what tells a reader which of the
        // many calls failed.
        const testing::ScopedTrace trace(where.file_name(), int(where.line()), mobile);
        // Taking the calls with exchange leaves the list empty for the next operation. Quotes are
        // removed to keep the expected text readable. QJsonObject keeps its keys sorted, so
        // parameters appear in alphabetical order whatever order they were passed in.
        EXPECT_EQ(std::exchange(telemetry.analyticsClient.calls, {}).join(u'\n').remove(u'"'), QString(mobile));
        QStringList hits;
        // Everything up to the first "&t=" is cut off, as it is the same for each hit:
        // "v=1&tid=UA-1...&t=event&ec=won" becomes "event&ec=won". Without requests the joined
        // text is empty and equals "".
        for (const HttpRequest& request : std::exchange(http.sent, {}))
            hits << QString::fromUtf8(request.body).section(u"&t="_qs, 1);
        EXPECT_EQ(hits.join(u'\n'), QString(web));
    }

    User user;
    TestTelemetry telemetry{*this, user};
    Composite& analytics = telemetry.analytics;
    MeasurementClient webClient{deployment, http, device};
    GoogleAnalitycs webAdapter;
};

// Each operation is followed at once by its expectation, since expect also clears the records. Web
// hits use the positional slots ec, ea, el and ev, while the mobile service gets named parameters.
TEST_F(AnalyticsTest, EachServiceGetsEveryOperationInItsOwnForm)
{
    const QJsonObject extra{{"x", 1}};
    analytics.logEvent("won", extra);
    expect("won {x:1}", "event&ec=won");
    // The first session is a mobile matter only, so the web side must stay silent.
    analytics.logFirstSession(telemetry.firstSession);
    expect("first_session {}", "");
    analytics.setUserProperties("mode", "hard");
    expect("mode=hard", "event&ec=user_properties&ea=mode&el=hard");
    analytics.addPaymentInfo();
    expect("add_payment_info {}", "event&ec=add_payment_info");
    // An extra field can't override a named argument: item_id arrives as "id" although the extras
    // say "other", while the unrelated x is kept. The web hit drops the extras and carries the
    // quantity 2 in ev.
    analytics.addToCart("id", "name", "kind", 2, {{"item_id", "other"}, {"x", 1}});
    expect("add_to_cart {item_categoty:kind,item_id:id,item_name:name,quantity:2,x:1}",
           "event&ec=add_to_cart&ea=kind&el=name&ev=2");
    analytics.addToWishlist("id", "name", "kind", 2, extra);
    expect("add_to_wishlist {item_categoty:kind,item_id:id,item_name:name,quantity:2,x:1}",
           "event&ec=add_to_wishlist&ea=kind&el=name&ev=2");
    analytics.appOpen();
    expect("app_open {}", "event&ec=app_open");
    analytics.beginCheckout(1.5, "RUB", extra);
    expect("begin_checkout {currency:RUB,value:1.5,x:1}", "event&ec=begin_checkout&ea=RUB&el=1.5");
    analytics.campaignDetails("s", "m", "c", extra);
    expect("campaign_details {campaing:c,medium:m,source:s,x:1}", "event&ec=campaign_details&ea=c&el=m");
    analytics.checkoutProgress("pay", "card");
    expect("checkout_progress {checkout_option:card,checkout_step:pay}", "event&ec=checkout_progress&ea=pay&el=card");
    analytics.earnVirtualCurrency("hint", 5);
    expect("earn_virtual_currency {value:5,virtual_currency_name:hint}", "event&ec=earn_virtual_currency&ea=hint&el=5");
    // The two services get different spellings here, ecommerce_purchase and ecommercePurchase.
    // viewItem below differs in the same way, so the web name can't be derived from the mobile
    // one.
    analytics.ecommercePurchase(1.5, "RUB", extra);
    expect("ecommerce_purchase {currency:RUB,value:1.5,x:1}", "event&ec=ecommercePurchase&ea=RUB&el=1.5");
    analytics.generateLead(1.5, "RUB");
    expect("generate_lead {currency:RUB,value:1.5}", "event&ec=generate_lead&ea=RUB&el=1.5");
    analytics.joinGroup("club");
    expect("join_group {group_id:club}", "event&ec=join_group&ea=club");
    analytics.levelUp(3, "cat");
    expect("level_up {character:cat,level:3}", "event&ec=level_up&ea=cat&el=3");
    analytics.login();
    expect("login {}", "event&ec=login");
    analytics.postScore(12, 3, "cat");
    expect("post_score {character:cat,level:3,score:12}", "event&ec=post_score&ea=cat&el=3&ev=12");
    // Without a level and a character the slots ea and el are left out altogether and not sent
    // empty, so ev follows ec directly.
    analytics.postScore(12);
    expect("post_score {score:12}", "event&ec=post_score&ev=12");
    // Unlike addToCart, this hit puts the item id in ev, and the quantity reaches only the mobile
    // service. removeFromCart does the same.
    analytics.presentOffer("id", "name", "kind", 2, extra);
    expect("present_offer {item_categoty:kind,item_id:id,item_name:name,quantity:2,x:1}",
           "event&ec=present_offer&ea=kind&el=name&ev=id");
    analytics.purchaseRefund(1.5, "RUB", "t1");
    expect("purchase_refund {currency:RUB,transaction_id:t1,value:1.5}",
           "event&ec=purchase_refund&ea=RUB&el=1.5&ev=t1");
    analytics.removeFromCart("id", "name", "kind", 2, extra);
    expect("remove_from_cart {item_categoty:kind,item_id:id,item_name:name,quantity:2,x:1}",
           "event&ec=remove_from_cart&ea=kind&el=name&ev=id");
    analytics.search("owl", extra);
    expect("search {search_term:owl,x:1}", "event&ec=search&ea=owl");
    analytics.selectContent("actionBar", "menu");
    expect("select_content {content_type:actionBar,item_id:menu}", "event&ec=select_content&ea=actionBar&el=menu");
    analytics.setCheckoutOption("pay", "card");
    expect("set_checkout_option {checkout_option:card,checkout_step:pay}",
           "event&ec=set_checkout_option&ea=pay&el=card");
    analytics.share("vk", "help");
    expect("share {content_type:vk,item_id:help}", "event&ec=share&ea=vk&el=help");
    analytics.signUp("vk");
    expect("sign_up {sign_up_method:vk}", "event&ec=sign_up&ea=vk");
    analytics.spendVirtualCurrency("letter", "hint", 1);
    expect("spend_virtual_currency {item_name:letter,value:1,virtual_currency_name:hint}",
           "event&ec=spend_virtual_currency&ea=letter&el=hint&ev=1");
    analytics.tutorialBegin();
    expect("tutorial_begin {}", "event&ec=tutorial_begin");
    analytics.tutorialComplete();
    expect("tutorial_complete {}", "event&ec=tutorial_complete");
    analytics.unlockAchievement("five");
    expect("unlock_achievement {achievement_id:five}", "event&ec=unlock_achievement&ea=five");
    analytics.viewItem("id", "name", "kind", extra);
    expect("view_item {item_categoty:kind,item_id:id,item_name:name,x:1}", "event&ec=viewItem&ea=kind&el=name&ev=id");
    analytics.viewItemList("kind");
    expect("view_item_list {item_categoty:kind}", "event&ec=view_item_list&ea=kind");
    analytics.viewSearchResult("owl");
    expect("view_search_results {search_term:owl}", "event&ec=view_search_results&ea=owl");
    // A screen is not an event for the web service: the hit type changes to screenview and the
    // name travels in cd.
    analytics.setCurrentScreen("home");
    expect("screen home defaultScreenClass", "screenview&cd=home");
    analytics.startLoadModule("db");
    expect("load_module_start {module_name:db}", "event&ec=load_module_start&ea=db");
    analytics.errorLoadModule("db");
    expect("load_module_error {module_name:db}", "event&ec=load_module_error&ea=db");
    analytics.timeoutLoadModule("db");
    expect("load_module_timeout {module_name:db}", "event&ec=load_module_timeout&ea=db");
    // The duration is reported as a plain count of milliseconds, so 250ms gives 250 on both sides.
    analytics.timeLoadDb(250ms);
    expect("load_module_time {time:250}", "event&ec=load_module_time&ea=250");
}

TEST_F(AnalyticsTest, HitsAreFormsWithEscapedValuesAndGoNowhereByDefault)
{
    // The term holds the form's own separators. Unescaped, "&t=" would start a second parameter;
    // escaped, я becomes its two UTF-8 bytes %D1%8F and the rest %26t%3D%2B.
    analytics.search("я&t=+");
    const HttpRequest hit = http.sent.at(0);
    EXPECT_EQ(hit.url, deployment.GA_URL);
    EXPECT_EQ(hit.method, HttpMethod::Post);
    // MatchesRegex has to match the whole body, so an additional or reordered parameter fails too.
    // The client id is random in content but fixed in shape: 36 hexadecimal digits and hyphens.
    EXPECT_THAT(hit.body.toStdString(), testing::MatchesRegex("v=1&tid=UA-1&cid=[-0-9a-f]{36}&an=[%0-9A-F]+&av=1.0.0"
                                                              "&t=event&ec=search&ea=%D1%8F%26t%3D%2B"));

    // The scene is sent through webClient directly, because the adapters send nothing in the
    // simulator. The tracking id is chosen for each hit, so the same client now uses UA-2.
    device.details.platform = PlatformKind::Simulator;
    webClient.enterScene("home");
    EXPECT_TRUE(http.sent.at(1).body.contains("&tid=UA-2&"));

    // With a default deployment there is no address to send to. The count stays at the two hits
    // sent above.
    deployment = {};
    webClient.enterScene("home");
    EXPECT_EQ(http.sent.size(), 2U);
}

// Validation has to run before the platform check, otherwise a bad offer would go unnoticed while
// developing in the simulator.
TEST_F(AnalyticsTest, TheSimulatorSendsNothingButStillChecksAnOffer)
{
    device.details.platform = PlatformKind::Simulator;
    analytics.presentOffer("id", "name", "kind", 1);
    analytics.presentOffer("id", "name", "kind", 1, {{"value", 5}, {"currency", "RUB"}});
    // A value needs a currency beside it. Neither of them, or both, is accepted, as the two calls
    // above show.
    EXPECT_THROW(analytics.presentOffer("id", "name", "kind", 1, {{"value", 5}}), Error);
    expect("", "");
}

// Splash is requested before tracking is enabled and wait is on the excluded list, so only home is
// reported, to both services.
TEST_F(AnalyticsTest, TracksScenesOnceEnabledExceptTheExcluded)
{
    analytics.onSceneRequested("splash");
    analytics.enableScenesTrack({"wait"});
    analytics.onSceneRequested("wait");
    analytics.onSceneRequested("home");
    expect("screen home defaultScreenClass", "screenview&cd=home");
}

// appOpen swallows the failure of the mobile client and still reaches the web service.
// setCurrentScreen lets the error out, and no screenview hit follows, so the throw also keeps the
// web adapter from being called.
TEST_F(AnalyticsTest, ABrokenMobileClientIsFeltOnlyWhenSettingTheScreen)
{
    telemetry.analyticsClient.isBroken = true;
    // The adapter is initialised again after the client is broken, so that this failure too is
    // shown not to escape.
    telemetry.mobileAdapter.init();
    analytics.appOpen();
    EXPECT_THROW(analytics.setCurrentScreen("home"), Error);
    expect("", "event&ec=app_open");
}

// incParam adds one by default, so the two calls give 1 + 4 = 5, while setParam stores its value
// as it is.
TEST_F(AnalyticsTest, OnlyTheRunThatCreatedTheMarkerIsTheFirstSession)
{
    FirstSession& first = telemetry.firstSession;
    first.incParam("words");
    first.incParam("words", 4);
    first.setParam("registration", "gpgs");
    analytics.logFirstSession(first);
    expect("first_session {registration:gpgs,words:5}", "");

    // This object shares the files of the first one and finds its marker there. Its init therefore
    // returns false, and the event is logged as session instead of first_session.
    FirstSession second(files);
    EXPECT_THAT([&] { second.incParam("words"); },
                testing::ThrowsMessage<Error>(testing::StrEq("you must call 'init' before use 'incParam'")));
    EXPECT_FALSE(second.init());
    analytics.logFirstSession(second);
    expect("session {}", "");
}

// The override specifier makes the mock stop compiling when the interface changes, instead of
// silently mocking a function nobody calls.
struct MockProductAnalytics : ProductAnalytics {
    MOCK_METHOD(void, init, (const QString&), (override));
    MOCK_METHOD(void, identify, (const QString&), (override));
    MOCK_METHOD(void, registerSuperProperties, (const QJsonObject&), (override));
    MOCK_METHOD(void, track, (const QString&, const QJsonObject&), (override));
    MOCK_METHOD(void, setPeopleProperties, (const QJsonObject&), (override));
};

TEST_F(AnalyticsTest, TheProductAdapterIntroducesTheDeviceAndTracksTheSameEvents)
{
    // A strict mock fails on calls without an expectation. That is how setCurrentScreen, called
    // below but not listed here, is shown to send nothing.
    testing::StrictMock<MockProductAnalytics> client;
    // While this object lives, the expectations are tied to the order in which they are written:
    // the token and the identity must come before the first tracked event.
    const testing::InSequence inOrder;
    EXPECT_CALL(client, init(u"token"_qs));
    EXPECT_CALL(client, identify(u"device-1"_qs));
    EXPECT_CALL(client, registerSuperProperties);
    EXPECT_CALL(client, track(u"Online"_qs, QJsonObject()));
    EXPECT_CALL(client, setPeopleProperties);
    EXPECT_CALL(client, track(u"sign_up"_qs, QJsonObject{{"sign_up_method", "vk"}}));
    EXPECT_CALL(client, setPeopleProperties(QJsonObject{{"mode", "hard"}}));

    MixpanelAdapter adapter(client, device);
    // Each expectation allows one call, so a call made during the simulator pass would use it up
    // and the iOS pass would fail. The adapter has to look at the platform on each call, as it is
    // built only once.
    for (const PlatformKind platform : {PlatformKind::Simulator, PlatformKind::Ios}) {
        device.details.platform = platform;
        adapter.init("token");
        adapter.signUp("vk");
        adapter.setCurrentScreen("home");
        adapter.setUserProperties("mode", "hard");
    }
}

} // namespace
} // namespace kormela
