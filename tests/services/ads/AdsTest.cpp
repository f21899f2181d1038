/*
 * Checks how ads are shown and hidden, how their events reach listeners, and how the older
 * interstitial module limits its loading. Most tests drive the AdManager inside the telemetry
 * fixture and read what its fake client received. The last one gives the older module a counting
 * service of its own.
 */
#include "model/settings/User.h"
#include "platform/AdService.h"
#include "services/ads/Admob.h"
#include "support/TestTelemetry.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

struct AdsTest : testing::Test, TestPlatform {
    User user;
    TestTelemetry telemetry{*this, user};
    // References into telemetry, which must therefore be declared first.
    AdManager& ads = telemetry.ads;
    FakeAdMediation& client = telemetry.adClient;
};

TEST_F(AdsTest, CarriesAPlacementOnlyInTheRewardExperiment)
{
    telemetry.fetchRemoteConfig({{"win_reward", 0}});
    ads.show(AdType::Interstitial);
    EXPECT_EQ(client.lastParams.placement, QString());

    // A value above zero becomes part of the placement, 10 giving "win_reward_10", while the
    // caller's alignment is kept.
    telemetry.fetchRemoteConfig({{"win_reward", 10}});
    ads.show(AdType::Banner, {.yAlign = AdShowParams::Edge::Top});
    EXPECT_EQ(client.lastParams.placement, u"win_reward_10"_qs);
    EXPECT_EQ(client.lastParams.yAlign, AdShowParams::Edge::Top);
}

TEST_F(AdsTest, ABrokenClientAndTheSimulatorHaveNoAds)
{
    EXPECT_TRUE(ads.isLoaded(AdType::RewardedVideo));
    // The first round has a broken client on Android, the second a working client on the
    // simulator, so each cause is tested alone.
    for (const bool isBroken : {true, false}) {
        client.isBroken = isBroken;
        device.details.platform = isBroken ? PlatformKind::Android : PlatformKind::Simulator;
        ads.init({}, {});
        ads.show(AdType::Banner);
        ads.hide(AdType::Banner);
        EXPECT_FALSE(ads.isLoaded(AdType::RewardedVideo));
    }
    EXPECT_TRUE(client.shown.empty());
    EXPECT_TRUE(client.hidden.empty());
}

TEST_F(AdsTest, EveryListenerHearsAnEventOnceWhateverTheOthersDo)
{
    std::string heard;
    Lifetime leaving;
    Lifetime failing;
    const auto listen = [&] { ads.addEventListener(owner, [&](const AdEvent&) { heard += 'o'; }); };
    ads.addEventListener(leaving, [&](const AdEvent&) {
        ads.removeEventListener(leaving);
        heard += 'l';
    });
    ads.addEventListener(failing, [](const AdEvent&) { throw Error(u"listener"_qs); });
    listen();
    listen();
    client.send({});
    client.send({});
    // The first event gives "l" and "o", the second just "o". The first listener removed itself
    // while being called, the exception stopped nobody else, and listening twice with one owner
    // still means one call per event.
    EXPECT_EQ(heard, "loo");

    // Renewing the owner ends its earlier listener, so the next event adds nothing until it
    // listens again.
    owner.renew();
    client.send({});
    listen();
    client.send({});
    EXPECT_EQ(heard, "looo");
}

// Keeps the listener so that a test can send events itself, and counts loads and shows. An
// interstitial counts as loaded after the first load and stays so when shown.
struct FakeAdService final : AdService {
    void init(Owner, const QString&, const QString&, Listener listener) override { send = std::move(listener); }
    void loadInterstitial(const QString&, bool) override { ++loads; }
    bool isInterstitialLoaded() const override { return loads > 0; }
    void showInterstitial(const QString&) override { ++shows; }

    Listener send;
    int loads = 0;
    int shows = 0;
};

TEST_F(AdsTest, TheOlderModuleReloadsTenTimesAndSparesPayingPlayers)
{
    FakeAdService service;
    admob interstitials(service, deployment, preferences);
    interstitials.init();
    service.send(true);
    interstitials.showInterstitial();
    // Nothing has been loaded yet, so the request to show is not passed on.
    EXPECT_EQ(service.shows, 0);

    for (int i = 0; i < 12; ++i)
        service.send(false);
    // Twelve events arrive, but loading stops at ten.
    EXPECT_EQ(service.loads, 10);
    interstitials.showInterstitial();
    // The preference is read when an ad is due, so saving it blocks the second request and the
    // count stays at 1.
    preferences.save(PREFERENCE_REMOVE_AD, true);
    interstitials.showInterstitial();
    EXPECT_EQ(service.shows, 1);
}

} // namespace
} // namespace kormela
