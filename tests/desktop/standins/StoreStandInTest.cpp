#include "desktop/standins/StoreStandIn.h"

#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

struct StoreStandInTest : testing::Test, TestPlatform {
    StoreStandInTest() { start(); }

    void start()
    {
        store.emplace(deployment, device, clock, files, nativeUi);
        store->init(owner, [this](const StoreEvent& event) { events.push_back(event); });
        clock.advance(1ms);
    }
    QJsonArray load(const QStringList& ids)
    {
        QJsonArray loaded;
        store->loadProducts(owner, ids, [&](const QJsonArray& products) { loaded = products; });
        clock.advance(1ms);
        return loaded;
    }
    StoreEvent purchase(int button)
    {
        // Buttons 0, 1 and 2 buy, fail and cancel; the event is there as soon as the alert is
        // answered.
        store->purchase(pack);
        nativeUi.choose(button);
        return events.back();
    }

    const QString pack = deployment.APP_PACKAGE + u".hints_50"_qs;
    std::optional<StoreStandIn> store;
    std::vector<StoreEvent> events;
};

TEST_F(StoreStandInTest, ListsKnownProductsInThePlatformsForm)
{
    // Two of the five ids come back: the pack and its sale_30. At 30 percent off, 59 becomes 41.3,
    // listed as 41 whole rubles or 41000000 micros.
    const QJsonArray android =
        load({pack, u"other"_qs, pack + u".sale_x"_qs, pack + u".sale_100"_qs, pack + u".sale_30"_qs});
    ASSERT_EQ(android.size(), 2);
    EXPECT_EQ(android[0][u"priceAmountMicros"], u"59000000"_qs);
    EXPECT_EQ(android[1][u"priceAmountMicros"], u"41000000"_qs);
    EXPECT_EQ(android[1][u"priceCurrencyCode"], u"RUB"_qs);

    device.details.platform = PlatformKind::Ios;
    const QJsonArray ios = load({pack});
    EXPECT_EQ(ios[0][u"price"], 59);
    EXPECT_EQ(ios[0][u"priceLocale"], u"ru_RU@currency=RUB"_qs);
}

TEST_F(StoreStandInTest, ThePlayerChoosesHowAPurchaseEnds)
{
    EXPECT_EQ(purchase(2).kind, StoreEvent::Kind::Cancelled);
    EXPECT_TRUE(nativeUi.alerts.back().text.contains(u"деньги не списываются"));
    EXPECT_EQ(purchase(1).kind, StoreEvent::Kind::Failed);
    const StoreEvent first = purchase(0);
    EXPECT_EQ(first.kind, StoreEvent::Kind::Purchased);
    EXPECT_EQ(first.productIdentifier, pack);

    // Transaction identifiers must not start over after a restart.
    start();
    EXPECT_NE(purchase(0).transactionIdentifier, first.transactionIdentifier);

    // A product the store does not know fails by itself, with no button chosen.
    store->purchase(u"other"_qs);
    clock.advance(1ms);
    EXPECT_EQ(events.back().kind, StoreEvent::Kind::Failed);
}

} // namespace
} // namespace kormela
