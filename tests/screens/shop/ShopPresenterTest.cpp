/*
 * Opens the shop at the very second a sale ends and checks the time handed to the sale timer. The
 * presenter and the sale manager share one clock that moves on with every reading of the date, so
 * two readings during the opening give different times. The other services come from the fixture,
 * and the view is a mock that lets calls without an expectation pass quietly.
 */
#include "screens/shop/ShopPresenter.h"

#include "base/Constants.h"
#include "fixtures/TestServices.h"
#include "platform/Clock.h"
#include "services/store/ShopManager.h"

#include <gmock/gmock.h>

namespace kormela::shop {
namespace {

struct MockView : IView {
    MOCK_METHOD(void, setCountHitns, (int), (override));
    MOCK_METHOD(void, setIsAllowSound, (bool), (override));
    MOCK_METHOD(void, showInfoAuthorizeRecomend, (), (override));
    MOCK_METHOD(void, showMessageCacheNotExist, (), (override));
    MOCK_METHOD(void, showMessageVideoNotAvailable, (), (override));
    MOCK_METHOD(void, showSaleTimer, (Seconds), (override));
    MOCK_METHOD(void, showShopList, (const std::vector<Product>&), (override));
    MOCK_METHOD(void, showVideoInfo, (), (override));
    MOCK_METHOD(void, startVideoCountdown, (Seconds), (override));
    MOCK_METHOD(void, showTutorial, (), (override));
    MOCK_METHOD(void, setLoadingInfoMessage, (const QString&), (override));
    MOCK_METHOD(void, blinkRewardedVideo, (), (override));
    MOCK_METHOD(void, hideTutorial, (), (override));
    MOCK_METHOD(void, showHowToBuyInfo, (), (override));
};

/// Each reading finds it a second later, as a slow phone might between two questions.
class SteppingClock final : public Clock {
public:
    SteppingClock(EventLoop& loop, QDateTime start) : Clock(loop), start_(std::move(start)) {}

    Milliseconds uptime() const override { return reads_ * 1s; }
    // The first reading gives the start itself and the next one a second more. The counter is
    // mutable because the clock's methods are const.
    QDateTime now() const override { return start_.addSecs(reads_++); }

private:
    QDateTime start_;
    mutable int reads_ = 0;
};

/// The clock stands at 15.03.2024 12:00, and the product list is cached.
struct ShopPresenterTest : testing::Test, TestServices {
    ShopPresenterTest() { files.saveToFile({SHOP_CACHE_NAME}, "[]"); }

    // Only the clock and the sales are replaced. Both are passed by reference, so the caller keeps
    // them alive as long as the presenter.
    ShopPresenter presenterOn(const Clock& stepping, const SaleManager& sales)
    {
        return ShopPresenter({navigator, stepping, device, nativeUi, services.config, services.user,
                              services.remoteConfig, sales, services.shopManager, services.adManager,
                              services.serverLog, services.firstSession});
    }

    testing::NiceMock<MockView> view;
    Lifetime screen;
};

TEST_F(ShopPresenterTest, ASaleThatEndsAsTheShopOpensCountsDownFromZero)
{
    files.saveToFile({SCANWORD_SALE_NAME},
                     R"({"list":[{"start":"01.03.2024 00:00","finish":"15.03.2024 12:00","discount":"30"}]})");
    const SteppingClock stepping(loop, clock.now());
    const SaleManager sales(files, stepping, device);
    ShopPresenter presenter = presenterOn(stepping, sales);

    // Must be set before `init`, which makes the call. The sale ends at 12:00:00 and the first
    // reading is that same moment, but a reading one second later would give -1 s; the timer may
    // receive only 0 to 1 s.
    EXPECT_CALL(view, showSaleTimer(testing::AllOf(testing::Ge(0s), testing::Le(1s))));
    presenter.init({view, screen}, {});
}

} // namespace
} // namespace kormela::shop
