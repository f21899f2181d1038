/*
 * Runs one visit to the shop: it lists the products, sends purchases to the store and pays hints
 * for videos and for the tutorial. Initialisation comes first, as it stores the view and the
 * parameters that the rest reads. The list comes from the cache when there is one and from the
 * store otherwise, and both ways end in the same method that fills the screen. The hint count is
 * kept in the settings, and the screen is told again after a change made here or a purchase
 * reported by the store.
 */
#include "screens/shop/ShopPresenter.h"

#include "kit/routes/PuzzleRoutes.h"
#include "model/settings/ConfigManager.h"
#include "model/settings/User.h"
#include "model/shop/SaleManager.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/NativeUi.h"
#include "services/ads/AdManager.h"
#include "services/analytics/FirstSession.h"
#include "services/api/ServerLog.h"
#include "services/config/RemoteConfig.h"
#include "services/store/ShopManager.h"

#include <utility>

namespace kormela::shop {

void ShopPresenter::init(Ref<IView> view, const ShopParams& params)
{
    params_ = params;
    view_ = std::move(view);
    showBalance();
    // The view's owner is passed with the request, which ties the answers to this visit.
    with_.shopManager.updateProductList(view_.owner(), [this](const StoreEvent& event) {
        if (event.kind == StoreEvent::Kind::Purchased)
            showBalance();
    });
    if (with_.shopManager.isCacheExist())
        listCachedProducts();
    else
        with_.shopManager.loadProductList(view_.owner(), [this](const auto& products) { onProductsLoaded(products); });
    with_.firstSession.incParam(u"scene_shop"_qs);
}

void ShopPresenter::onShow(ui::Phase phase)
{
    // Listening and the sound setting are needed before the screen appears. Clearing the puzzle's
    // scenes and blinking wait until the later phase.
    if (phase == ui::Phase::Will) {
        with_.adManager.addEventListener(lifetime_, [this](const AdEvent& event) {
            if (event.phase == AdPhase::PlaybackEnded)
                grantVideoReward();
        });
        view_->setIsAllowSound(with_.configManager.getSound());
        return;
    }
    removePuzzleScenes(with_.navigator);
    // Blinks only for a player who came by the video button, and only if a video can be watched
    // without waiting.
    if (params_.source == u"scanword_actionbar_video" && videoOffer().remainingWait <= 0s)
        view_->blinkRewardedVideo();
}

void ShopPresenter::onHide(ui::Phase phase)
{
    if (phase == ui::Phase::Will)
        with_.adManager.removeEventListener(lifetime_);
}

void ShopPresenter::onTapRevardVideo()
{
    // During the wait a tap does nothing, since the row is counting down.
    const VideoOffer::State state = videoOffer().state;
    if (state == VideoOffer::State::Open)
        view_->showVideoInfo();
    else if (state == VideoOffer::State::LimitReached)
        view_->showMessageVideoNotAvailable();
}

void ShopPresenter::confirmShowRevardVideo()
{
    // The player has had time to think since the question was asked, so readiness is checked now.
    if (with_.adManager.isLoaded(AdType::RewardedVideo))
        with_.adManager.show(AdType::RewardedVideo);
    else
        view_->showMessageVideoNotAvailable();
}

void ShopPresenter::onTapPriceItem(const Product& product)
{
    // In the tutorial a pack of hints is given without the store. A product without a count is
    // still bought in the usual way.
    if (params_.isTutorial && product.count)
        return grantFreePack(*product.count);
    with_.shopManager.buy(product.id, {.source = params_.source});
    // The advice to sign in follows the request to buy and does not hold it up. It is left out on
    // iOS and for a player who has an id.
    if (!with_.user.id && !with_.device.info().isIos())
        view_->showInfoAuthorizeRecomend();
}

void ShopPresenter::listCachedProducts()
{
    const std::vector<Product> cached = with_.shopManager.getProductList();
    showList(cached);

    // The cache knows nothing of a sale that began, changed or was announced after the last query.
    if (std::ssize(cached) == with_.shopManager.items().getIdsItemList().size())
        return;
    // The cached list stays on screen during the query and is replaced only by a longer one. With
    // 4 products cached and 6 known, an answer of 4 changes nothing, while one of 5 redraws the
    // list. The size is copied because the vector is gone by then.
    with_.shopManager.loadProductList(view_.owner(), [this, listed = cached.size()](const auto& products) {
        if (products.size() > listed)
            showList(products);
    });
}

void ShopPresenter::onProductsLoaded(const std::vector<Product>& products)
{
    // Reached only without a cache, so an empty answer leaves nothing to list.
    if (products.empty())
        view_->showMessageCacheNotExist();
    else
        showList(products);
}

void ShopPresenter::showList(const std::vector<Product>& products)
{
    // Must come first, because it replaces everything in the list. The countdown and the
    // tutorial's shading apply to the rows it makes.
    view_->showShopList(products);
    if (const auto left = with_.saleManager.getSaleTimeLeft())
        view_->showSaleTimer(*left);
    if (const Seconds wait = videoOffer().remainingWait; wait > 0s)
        view_->startVideoCountdown(wait);
    if (params_.isTutorial)
        view_->showTutorial();
    view_->setLoadingInfoMessage({});
}

void ShopPresenter::grantVideoReward()
{
    ConfigManager& config = with_.configManager;
    // Starts the new wait. The countdown below is worked out from it, so it has to be stored by
    // then.
    config.refreshReward(with_.clock.unixTime());
    config.addHints(1);
    config.useReward();
    config.save();
    with_.serverLog.logHints(u"reward_video"_qs);
    showBalance();
    view_->startVideoCountdown(videoOffer().remainingWait);
    with_.nativeUi.showToast(u"+1 подсказка"_qs);
    with_.firstSession.incParam(u"rewarded_video"_qs);
}

void ShopPresenter::grantFreePack(int count)
{
    // Cleared before anything else, so that the next tap on a pack goes to the store, and a list
    // that arrives late is not shaded again.
    params_.isTutorial = false;
    with_.configManager.addHints(count);
    // One write stores both the hints and the end of the tutorial.
    with_.configManager.setHowToBuy(false);
    showBalance();
    view_->hideTutorial();
    view_->showHowToBuyInfo();
    with_.firstSession.setParam(u"hint_tutorial_buy"_qs, count);
}

void ShopPresenter::showBalance()
{
    // Reads the stored number instead of adding to the shown one, so call it after the hints have
    // changed.
    view_->setCountHitns(with_.configManager.getHints());
}

VideoOffer ShopPresenter::videoOffer() const
{
    // Worked out afresh on each call, because the time, the settings and the interval may have
    // changed since the last one.
    return VideoOffer::of(with_.configManager, with_.clock, with_.remoteConfig.getIntervalVideo());
}

} // namespace kormela::shop
