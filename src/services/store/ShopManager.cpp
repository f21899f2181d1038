/*
 * Builds the list of offers from a cached copy of the store's product records, passes purchase
 * requests to the store and credits what the store reports as bought. The ids on offer are fixed
 * by updateProductList, so getProductList gives nothing before that call. The outcome of a
 * purchase does not come back through buy: it arrives as a store event, which is granted,
 * synchronised and signalled before the listener hears of it.
 */
#include "services/store/ShopManager.h"

#include "base/Deployment.h"
#include "base/Json.h"
#include "base/ProtectedCall.h"
#include "model/settings/ConfigManager.h"
#include "model/shop/SaleManager.h"
#include "platform/Device.h"
#include "platform/FileSystem.h"
#include "platform/NativeUi.h"
#include "platform/NetworkConnection.h"
#include "platform/Preferences.h"
#include "services/api/ServerLog.h"
#include "services/store/ObservableResumeNetwork.h"
#include "services/sync/Synchronizer.h"

#include <utility>

namespace kormela {
namespace {

constexpr double MICROS_PER_UNIT = 1'000'000;

const Alert CANNOT_BUY{u"Опаньки!"_qs, u"Не удаётся совершить покупку"_qs, {u"ОК"_qs}};
const Alert NO_NETWORK{
    u"Покупка"_qs,
    u"Нет интернета, поэтому сделать покупку нельзя. Мы уведомим Вас когда появиться подключение."_qs,
    {u"Ок"_qs}};

Alert receipt(const QString& text)
{
    return {u"Магазин"_qs, text, {u"ОК"_qs}};
}

struct Price {
    double cost = 0;
    QString currency;
};

// On iOS the price is already in whole units and the currency is what follows the last
// "@currency=", so "en_US@currency=USD" gives "USD". Elsewhere the amount is in millionths:
// 1990000 becomes 1.99. A record without a readable amount gives no price.
std::optional<Price> readPrice(const QJsonValue& record, const DeviceInfo& device)
{
    const auto amount = json::toNumber(record[device.isIos() ? u"price" : u"priceAmountMicros"]);
    if (!amount)
        return std::nullopt;
    if (device.isIos())
        return Price{*amount, record[u"priceLocale"].toString().section(u"@currency="_qs, -1)};
    return Price{*amount / MICROS_PER_UNIT, record[u"priceCurrencyCode"].toString()};
}

std::optional<Price> findPrice(const QJsonArray& cache, const QString& productId, const DeviceInfo& device)
{
    for (const QJsonValue record : cache)
        if (record[u"productIdentifier"] == productId)
            return readPrice(record, device);
    return std::nullopt;
}

} // namespace

ShopManager::ShopManager(const Collaborators& collaborators)
    : with_(collaborators), items_(ItemsShopList(with_.deployment.APP_PACKAGE))
{}

void ShopManager::init()
{
    // While this is false, loadProductList returns at once and requestPurchase answers with an
    // alert.
    hasStore_ = with_.device.info().isDevice();
    if (hasStore_)
        with_.store.init(lifetime_, [this](const StoreEvent& event) { onStoreEvent(event); });
}

void ShopManager::updateProductList(Owner owner, Store::Listener listener)
{
    // The ids are computed once here. A sale that starts or ends later changes them only at the
    // next call.
    currentIds_.clear();
    for (const QString& baseId : items_.getIdsItemList())
        currentIds_ << currentId(baseId);
    listener_ = listener ? guarded(std::move(owner), std::move(listener)) : Store::Listener();
}

void ShopManager::loadProductList(Owner owner, ProductsCallback callback)
{
    if (!hasStore_ || !with_.store.canLoadProducts())
        return;
    with_.store.loadProducts(lifetime_, queryIds(), [this, owner, callback](const QJsonArray& records) {
        // An empty answer leaves the earlier cache in place, and the callback then gets its
        // prices.
        if (!records.isEmpty())
            with_.files.saveToFile({SHOP_CACHE_NAME}, json::encode(records));
        if (callback && owner.isAlive())
            callback(getProductList());
    });
}

std::vector<Product> ShopManager::getProductList() const
{
    // Content that is not valid JSON decodes to undefined, which becomes an empty array, so the
    // result is an empty list and not an error.
    const QJsonArray cache = json::decode(with_.files.readFile({SHOP_CACHE_NAME})).toArray();
    const DeviceInfo& device = with_.device.info();
    const QString discount = with_.saleManager.getDiscount();
    const bool isSale = with_.saleManager.isSaleTime();

    std::vector<Product> products;
    for (const QString& id : currentIds_) {
        const QString baseId = ItemsShopManager::getBaseId(id);
        const auto price = findPrice(cache, id, device);
        const auto type = items_.getType(baseId);
        if (!price || !type)
            continue;
        // The price to compare with is stored under the base id, which is why queryIds asks for
        // base ids as well as those on offer.
        const auto usualPrice = isSale ? findPrice(cache, baseId, device) : std::nullopt;
        products.push_back({
            .baseId = baseId,
            .id = id,
            .cost = price->cost,
            .count = items_.getCount(baseId),
            .type = *type,
            .isActive = type != ShopItemType::RemoveAd || !with_.preferences.isSet(PREFERENCE_REMOVE_AD),
            .discount = discount,
            .priceCurrencyCode = price->currency,
            .costWithoutSale = usualPrice ? std::optional(usualPrice->cost) : std::nullopt,
        });
    }
    return products;
}

bool ShopManager::isCacheExist() const
{
    return with_.files.fileIsExists({SHOP_CACHE_NAME});
}

// The request is made even when offline. Being offline adds the watcher for this run and the saved
// flag, from which PopupResumeNetwork starts the watcher again after a restart.
void ShopManager::buy(const std::optional<QString>& productId, const PurchaseOptions& options)
{
    requestPurchase(productId, options);
    if (with_.networkConnection.isAvailable())
        return;
    with_.watcher.startCheck();
    with_.preferences.save(PREFERENCE_BUY_WITHOUT_NETWORK, true);
    with_.nativeUi.showAlert(NO_NETWORK);
}

void ShopManager::buyWithCurrentCost(const QString& baseId, const PurchaseOptions& options)
{
    buy(currentId(baseId), options);
}

QString ShopManager::currentId(const QString& baseId) const
{
    const SaleManager& sales = with_.saleManager;
    return sales.isSaleTime() ? ItemsShopManager::getSaleId(baseId, sales.getDiscount()) : baseId;
}

QStringList ShopManager::queryIds() const
{
    // Without a sale the ids on offer are the base ids themselves, so each would be asked for
    // twice.
    QStringList ids = items_.getIdsItemList() + currentIds_;
    ids.removeDuplicates();
    return ids;
}

void ShopManager::onStoreEvent(const StoreEvent& event)
{
    // The App Store has no event of its own for being ready.
    if (with_.device.info().isIos() ? with_.store.isActive() : event.kind == StoreEvent::Kind::Ready)
        loadProductList();

    // The grant must come first: it saves the configuration, which syncSettings loads again before
    // comparing it with the server's.
    if (event.kind == StoreEvent::Kind::Purchased) {
        grant(event);
        with_.synchronizer.syncSettings();
        protectedCall([this] { granted.emit(); });
    }

    // A copy, because the listener may replace itself.
    if (const Store::Listener listener = listener_)
        protectedCall([&] { listener(event); });
}

// Ends in one of three ways: silently when the store is not active, with an alert when there is no
// store, no id or no permission to pay, or with a request to the store.
void ShopManager::requestPurchase(const std::optional<QString>& productId, const PurchaseOptions& options)
{
    const bool isPossible = hasStore_ && productId;
    if (isPossible && !with_.store.isActive())
        return;
    if (!isPossible || !with_.store.canMakePurchases()) {
        with_.nativeUi.showAlert(CANNOT_BUY);
        return;
    }
    // Kept until the purchase event arrives, when grantHints logs the source. With no request in
    // this run, the default source is logged.
    lastRequest_ = options;
    with_.store.purchase(*productId);
}

// Any reported purchase ends the wait for the network, so the popup is no longer due. Hints are
// added between loading and saving the configuration, while an id that is neither ad removal nor
// hints credits nothing.
void ShopManager::grant(const StoreEvent& purchase)
{
    with_.watcher.stopCheck();
    with_.preferences.save(PREFERENCE_BUY_WITHOUT_NETWORK, false);
    with_.configManager.load();

    const QString baseId = ItemsShopManager::getBaseId(purchase.productIdentifier);
    if (items_.getType(baseId) == ShopItemType::RemoveAd)
        grantRemoveAd();
    else if (const auto count = items_.getCount(baseId))
        grantHints(*count, purchase.transactionIdentifier);

    with_.configManager.save();
}

void ShopManager::grantRemoveAd()
{
    // A repeated event for ad removal stops here, so it neither shows a second receipt nor raises
    // the count.
    if (with_.preferences.isSet(PREFERENCE_REMOVE_AD))
        return;
    with_.preferences.save(PREFERENCE_REMOVE_AD, true);
    with_.nativeUi.showAlert(receipt(u"Вы убрали рекламу."_qs));
    countTransaction();
}

void ShopManager::grantHints(int count, const QString& transactionId)
{
    with_.configManager.addHints(count);
    with_.nativeUi.showAlert(receipt(u"Вы купили %1 подсказок."_qs.arg(count)));
    protectedCall([&] {
        with_.serverLog.logHints(u"buy_hint"_qs,
                                 {{u"trans_id"_qs, transactionId}, {u"source"_qs, lastRequest_.source}});
    });
    countTransaction();
}

void ShopManager::countTransaction()
{
    // The new count must be saved before the call to the synchroniser, which reads it from the
    // same preference. A missing or unreadable count starts from 0, so the first purchase stores
    // 1.
    protectedCall([this] {
        const qint64 count = json::toInteger(with_.preferences.value(PREFERENCE_COUNT_TRANSACTIONS)).value_or(0);
        with_.preferences.save(PREFERENCE_COUNT_TRANSACTIONS, count + 1);
        with_.synchronizer.syncCountTransactions();
    });
}

} // namespace kormela
