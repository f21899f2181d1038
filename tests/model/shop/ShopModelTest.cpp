/*
 * Checks the ids of shop items and the timing of sales. Item lookups work on a list built from a
 * prefix and need no platform. The sale tests write a JSON list with publish, move or read the
 * test clock, and ask the manager, which was built before the list existed and so has to pick it
 * up later.
 */
#include "base/Constants.h"
#include "model/shop/ItemsShopManager.h"
#include "model/shop/SaleManager.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

TEST(ItemsShopManager, LooksUpWholeBaseIds)
{
    const ItemsShopManager items(ItemsShopList(u"app"_qs));
    EXPECT_EQ(items.getIdsItemList().join(u' '), u"app.remove_ads app.hints_50 app.hints_180 app.hints_250"_qs);
    EXPECT_EQ(items.getHintIdByCount(180), u"app.hints_180"_qs);
    // 18 is the beginning of 180, but a count has to match in full.
    EXPECT_FALSE(items.getHintIdByCount(18));
    EXPECT_EQ(items.getType(u"app.remove_ads"_qs), ShopItemType::RemoveAd);
    EXPECT_FALSE(items.getCount(u"app.remove_ads"_qs));
    // An id with a sale suffix is unknown until getBaseId has cut it; several suffixes are cut
    // together.
    EXPECT_FALSE(items.getType(u"app.hints_50.sale_30"_qs));
    for (const QString& id : {u"app.hints_50"_qs, u"app.hints_50.sale_30"_qs, u"app.hints_50.sale_1.sale_2"_qs})
        EXPECT_EQ(items.getCount(ItemsShopManager::getBaseId(id)), 50) << id;
}

/// The clock stands at 15.03.2024 12:00.
struct SaleManagerTest : testing::Test, TestPlatform {
    // Takes the bare entries, separated by commas, and wraps them in the list object.
    void publish(const QByteArray& entries) { files.saveToFile({SCANWORD_SALE_NAME}, "{\"list\":[" + entries + "]}"); }

    SaleManager sales{files, clock, device};
};

TEST_F(SaleManagerTest, BothEndsBelongToTheSale)
{
    publish(R"({"start":"15.03.2024 12:01","finish":"15.03.2024 12:02","discount":"30"})");
    // The steps add up: 12:00:59 is too early, 12:01:00 and 12:02:00 are the two ends and both
    // count, 12:02:01 is too late.
    for (const auto& [step, isSale] : {std::pair{59s, false}, {1s, true}, {60s, true}, {1s, false}}) {
        clock.advance(step);
        EXPECT_EQ(sales.isSaleTime(), isSale) << clock.now().toString();
        EXPECT_EQ(sales.getDiscount(), isSale ? u"30"_qs : u"0"_qs);
    }
}

TEST_F(SaleManagerTest, TheFirstCurrentEntryWins)
{
    // The first entry is over and the other two are running; the earlier of those wins despite its
    // smaller discount. A discount given as a number comes back as text.
    publish(R"({"start":"01.01.2024 00:00","finish":"02.01.2024 00:00","discount":"10"},
               {"start":"01.03.2024 00:00","finish":"15.03.2024 13:00","discount":20},
               {"start":"01.03.2024 00:00","finish":"20.03.2024 00:00","discount":"70"})");
    EXPECT_EQ(sales.getDiscount(), u"20"_qs);
    // From 12:00 to the finish at 13:00 is 3600 seconds.
    EXPECT_EQ(sales.getSaleFinish(), clock.unixTime() + 3600);
    EXPECT_EQ(sales.getSaleTimeLeft(), 1h);
}

TEST_F(SaleManagerTest, ReadsMomentsLoosely)
{
    // Odd separators, extra words and single digits are accepted, and so is 24:00. A start that is
    // missing or lacks its time doesn't hold the sale back, but a finish without a time, or with a
    // year too large to read, means no sale.
    const std::pair<const char*, bool> cases[]{
        {R"({"start":"from 1/3/2024  9:5","finish":"16-3-2024 0:00"})", true},
        {R"({"start":"01.01.2030","finish":"15.03.2024 24:00"})", true},
        {R"({"finish":"16.03.2024 00:00"})", true},
        {R"({"start":"01.03.2024 00:00","finish":"16.03.2024"})", false},
        {R"({"start":"01.03.2024 00:00","finish":"1.1.99999999999999999999 0:0"})", false},
    };
    for (const auto& [entry, isSale] : cases) {
        publish(entry);
        EXPECT_EQ(sales.isSaleTime(), isSale) << entry;
        EXPECT_EQ(sales.getDiscount(), u"0"_qs);
    }
}

TEST_F(SaleManagerTest, AMissingOrBrokenListMeansNoSale)
{
    EXPECT_FALSE(sales.isSaleTime());
    for (const char* text : {"", "{\"list\":[", "[]", "{}", R"({"list":7})", R"({"list":[1,null,{"finish":[]}]})"}) {
        files.saveToFile({SCANWORD_SALE_NAME}, text);
        EXPECT_FALSE(sales.isSaleTime()) << text;
    }
}

TEST_F(SaleManagerTest, IosHasNoSales)
{
    publish(R"({"start":"01.03.2024 00:00","finish":"20.03.2024 00:00","discount":"30"})");
    // Switched after the manager was built, so the platform must be looked up on each question.
    // The discount is then empty, not "0".
    device.details.platform = PlatformKind::Ios;
    EXPECT_FALSE(sales.isSaleTime());
    EXPECT_EQ(sales.getDiscount(), QString());
    EXPECT_EQ(sales.getSaleTimeLeft(), std::nullopt);
}

} // namespace
} // namespace kormela
