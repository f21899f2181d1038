/*
 * Takes the shop through price lists, sales, purchases and lost connections, with a fake store
 * that the test answers by hand. The fixture joins the real shop to real settings, sales, server
 * log and synchronizer, so a purchase can be followed from the store event to the saved balance
 * and the logged request. Prices pass through a cache file before they are listed. Attempts
 * without a network leave a mark in the preferences that outlives a restart, until a purchase or
 * the follow-up popup clears it.
 */
#include "services/store/ShopManager.h"

#include "base/Constants.h"
#include "base/Json.h"
#include "model/catalogue/Catalog.h"
#include "model/settings/ConfigManager.h"
#include "model/shop/SaleManager.h"
#include "services/api/ApiServer.h"
#include "services/api/ServerLog.h"
#include "services/store/ObservableResumeNetwork.h"
#include "services/store/PopupResumeNetwork.h"
#include "services/sync/Synchronizer.h"
#include "support/FakeStore.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

using Kind = StoreEvent::Kind;

struct ShopManagerTest : testing::Test, TestPlatform {
    ShopManagerTest()
    {
        // The log entry of a purchase contains the balance, which the server log fetches through
        // this function.
        serverLog.setHintGetter([this] { return config.getHints(); });
        shop.init();
        shop.updateProductList();
    }

    QString id(const char* suffix) const { return deployment.APP_PACKAGE + u'.' + QLatin1String(suffix); }
    // Builds a price record in millionths of the currency unit: 179500000 stands for 179.5. The
    // value may be a number or a string of digits.
    QJsonObject priced(const char* suffix, const QJsonValue& micros) const
    {
        return {{u"productIdentifier"_qs, id(suffix)},
                {u"priceAmountMicros"_qs, micros},
                {u"priceCurrencyCode"_qs, u"RUB"_qs}};
    }
    void startSale()
    {
        files.saveToFile({SCANWORD_SALE_NAME}, R"({"list":[{"finish":"20.03.2024 00:00","discount":"30"}]})");
        shop.updateProductList();
    }
    // Reads the file and not the settings object, so it proves that the balance was saved.
    int savedHints() { return json::decode(files.readFile({CONFIG_NAME}))[u"hints"][u"count"].toInt(); }
    int countedPurchases() const { return preferences.value(PREFERENCE_COUNT_TRANSACTIONS).toInt(); }

    User user{.id = u"7"_qs, .hash = u"token"_qs};
    Catalog catalog;
    ConfigManager config{files, clock, catalog};
    ApiServer api{deployment, http, nativeUi, catalog, user};
    Synchronizer synchronizer{{api, config, catalog, preferences, clock, user}};
    ServerLog serverLog{deployment, http, files, clock, device, user};
    FakeStore store;
    SaleManager sales{files, clock, device};
    ObservableResumeNetwork watcher{clock, http, deployment};
    // Declared last because it is built from the members above.
    ShopManager shop{{deployment, device, files, preferences, nativeUi, networkConnection, store, sales, config,
                      serverLog, synchronizer, watcher}};
};

TEST_F(ShopManagerTest, PricesAreCachedAndListedInTheShopsOrder)
{
    store.send({Kind::Ready});
    EXPECT_EQ(store.queried, shop.items().getIdsItemList());
    EXPECT_FALSE(shop.isCacheExist());
    // The records arrive in the opposite order to the expected list, which follows the shop's own
    // order.
    store.answer({priced("hints_180", u"179500000"_qs), priced("remove_ads", 149'000'000)});

    std::vector<Product> products;
    shop.loadProductList(owner, [&](const auto& loaded) { products = loaded; });
    // An empty answer does not wipe the earlier prices: the two products come from the cache.
    store.answer({});
    ASSERT_EQ(products.size(), 2U);
    EXPECT_EQ(products[0].type, ShopItemType::RemoveAd);
    EXPECT_TRUE(products[0].isActive);
    EXPECT_EQ(products[1].cost, 179.5);
    EXPECT_EQ(products[1].count, 180);
    EXPECT_FALSE(products[1].costWithoutSale);

    // Only the removal of ads becomes inactive, and it stays in the list. Packs of hints can be
    // bought again.
    preferences.save(PREFERENCE_REMOVE_AD, true);
    EXPECT_FALSE(shop.getProductList()[0].isActive);
    EXPECT_TRUE(shop.getProductList()[1].isActive);
}

TEST_F(ShopManagerTest, ASaleOffersOnlyTheVariantsThatHaveAPrice)
{
    startSale();
    shop.loadProductList();
    EXPECT_EQ(store.queried.size(), 8);
    // hints_50 has both prices and is listed at 3 instead of 5. hints_250 has only a sale price,
    // so there is no old price to show. remove_ads has no sale variant with a price here and is
    // left out.
    store.answer({priced("remove_ads", 9e6), priced("hints_50", 5e6), priced("hints_50.sale_30", 3e6),
                  priced("hints_250.sale_30", 7e6)});

    const auto products = shop.getProductList();
    ASSERT_EQ(products.size(), 2U);
    EXPECT_EQ(products[0].id, id("hints_50.sale_30"));
    EXPECT_EQ(products[0].cost, 3);
    EXPECT_EQ(products[0].costWithoutSale, 5);
    EXPECT_EQ(products[0].discount, u"30"_qs);
    EXPECT_FALSE(products[1].costWithoutSale);
    // The caller names the ordinary product, and the sale variant is bought because that is the
    // current price.
    shop.buyWithCurrentCost(id("hints_50"));
    EXPECT_EQ(store.purchases, QStringList{id("hints_50.sale_30")});
}

TEST_F(ShopManagerTest, IosHasItsOwnRecordsAndNoSale)
{
    device.details.platform = PlatformKind::Ios;
    startSale();
    store.send({Kind::Cancelled});
    // iOS gives the price in whole units, and the currency is the part of the locale after
    // "currency=".
    store.answer({QJsonObject{{u"productIdentifier"_qs, id("hints_50")},
                              {u"price"_qs, 0.99},
                              {u"priceLocale"_qs, u"en_US@currency=USD"_qs}}});

    const Product product = shop.getProductList().at(0);
    EXPECT_EQ(product.cost, 0.99);
    EXPECT_EQ(product.priceCurrencyCode, u"USD"_qs);
    EXPECT_FALSE(product.costWithoutSale);
    shop.buyWithCurrentCost(id("hints_50"));
    // The sale file is present but is not applied on iOS, so the ordinary id is bought.
    EXPECT_EQ(store.purchases, QStringList{id("hints_50")});
}

TEST_F(ShopManagerTest, ABrokenCacheMeansNoRows)
{
    // Cut-off JSON, an object in place of the list, entries that are no objects, and a price that
    // is no number. Each must give an empty list and not an exception.
    for (const QByteArray& text : {QByteArray("[{"), QByteArray("{}"), QByteArray("[1,null]"),
                                   json::encode(QJsonArray{priced("hints_50", u"free"_qs)})}) {
        files.saveToFile({SHOP_CACHE_NAME}, text);
        EXPECT_TRUE(shop.getProductList().empty()) << text.data();
    }
}

TEST_F(ShopManagerTest, APackIsGrantedSavedLoggedAndCounted)
{
    int heardBalance = 0;
    shop.updateProductList(owner, [&](const StoreEvent&) {
        heardBalance = savedHints();
        // An error in a listener must not stop the purchase: the alert, the log entry and the
        // count are still expected.
        throw Error(u"ignored"_qs);
    });
    shop.buy(id("hints_180.sale_30"), {u"sidebar"_qs});
    store.send({Kind::Purchased, id("hints_180.sale_30"), u"T1"_qs});

    // 20 hints at the start plus 180 make 200, already in the file when the listener hears of the
    // purchase.
    EXPECT_EQ(heardBalance, 200);
    EXPECT_EQ(nativeUi.alerts.at(0).text, u"Вы купили 180 подсказок."_qs);
    EXPECT_EQ(countedPurchases(), 1);
    const QByteArray logged = R"({"hints":200,"source":"sidebar","trans_id":"T1"})";
    EXPECT_EQ(http.waiting().filter(u"type=buy_hint&value="_qs + QLatin1String(logged.toBase64())).size(), 1);
    // The count is kept until the server has confirmed it, and only then goes back to zero.
    http.answer(u"add/transactions_count"_qs, R"({"state":"ok"})");
    http.answer(u"get/settings"_qs, "{}");
    EXPECT_EQ(countedPurchases(), 0);
    EXPECT_EQ(config.getHints(), 200);
}

TEST_F(ShopManagerTest, AdsAreRemovedOnceAndNothingElseGrants)
{
    store.send({Kind::Failed, id("hints_50")});
    store.send({Kind::Cancelled, id("remove_ads")});
    // A purchase of an id that the shop does not sell grants no hints and is not counted.
    store.send({Kind::Purchased, id("hints_5"), u"T0"_qs});
    EXPECT_FALSE(preferences.isSet(PREFERENCE_REMOVE_AD));

    store.send({Kind::Purchased, id("remove_ads"), u"T1"_qs});
    // A repeated event for ads already removed gives no second alert and no second count.
    store.send({Kind::Purchased, id("remove_ads"), u"T2"_qs});
    // A new object on the same files shows that the flag was really written.
    EXPECT_TRUE(Preferences(files).isSet(PREFERENCE_REMOVE_AD));
    EXPECT_EQ(nativeUi.alerts.size(), 1U);
    EXPECT_EQ(countedPurchases(), 1);
    EXPECT_EQ(savedHints(), 20);
}

TEST_F(ShopManagerTest, OnlyAStoreThatIsNotReadyRefusesInSilence)
{
    store.isReady = false;
    shop.buy(id("hints_50"));
    EXPECT_TRUE(nativeUi.alerts.empty());

    // A missing id is reported even though the store is still not ready.
    shop.buy(std::nullopt);
    store.isReady = true;
    store.isPayable = false;
    shop.buy(id("hints_50"));
    store.isPayable = true;
    device.details.platform = PlatformKind::Simulator;
    shop.init();
    shop.buy(id("hints_50"));
    // The three alerts stand for the missing id, the store that cannot take payments and the
    // simulator.
    EXPECT_EQ(nativeUi.alerts, std::vector(3, Alert{u"Опаньки!"_qs, u"Не удаётся совершить покупку"_qs, {u"ОК"_qs}}));
    EXPECT_TRUE(store.purchases.isEmpty());
}

TEST_F(ShopManagerTest, AnOfflineAttemptIsFollowedUpOnceEvenAfterARestart)
{
    networkConnection.isUp = false;
    shop.buy(id("hints_50"));
    shop.buy(id("hints_50"));
    // Both attempts still go to the store, although there is no network.
    EXPECT_EQ(store.purchases.size(), 2);
    EXPECT_EQ(nativeUi.alerts.at(0).title, u"Покупка"_qs);
    clock.advance(30s);
    EXPECT_EQ(http.waiting(), QStringList{deployment.WATCHER_URL});
    // Stands for the end of the program. The mark in the preferences remains, and the popup below
    // picks it up again.
    watcher.stopCheck();

    Preferences restarted(files);
    PopupResumeNetwork popup(watcher, restarted);
    int popups = 0;
    popup.popupDue.connect(owner, [&] { ++popups; });
    popup.init();
    clock.advance(90s);
    http.fail();
    EXPECT_EQ(popups, 0);
    // Even a 503 proves that the network is back, since a server replied. The failed request
    // before it did not.
    http.answer({}, "", 503);
    clock.advance(5min);
    // Two attempts lead to one popup, after which the watching ends and the mark is removed.
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(http.waiting().isEmpty());
    EXPECT_FALSE(restarted.isSet(PREFERENCE_BUY_WITHOUT_NETWORK));
}

TEST_F(ShopManagerTest, ACompletedPurchaseEndsTheWatch)
{
    networkConnection.isUp = false;
    shop.buy(id("hints_50"));
    // The purchase came through after all, so no follow-up is needed: the watch stops before its
    // first request.
    store.send({Kind::Purchased, id("hints_50"), u"T1"_qs});
    clock.advance(5min);
    EXPECT_FALSE(http.waiting().contains(deployment.WATCHER_URL));
    EXPECT_FALSE(preferences.isSet(PREFERENCE_BUY_WITHOUT_NETWORK));
}

} // namespace
} // namespace kormela
