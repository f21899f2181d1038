/*
 * Sells the game's shop items for pretend money. A product id is resolved to an offer, a title
 * with a price in roubles, which feeds both the product list and the purchase dialog. The button
 * pressed there decides the event that goes to the listener, and a successful purchase also gets a
 * number counted in store.json. init must come first, since it sets the listener and, through the
 * clock, makes the store active.
 */
#include "desktop/standins/StoreStandIn.h"

#include "base/Deployment.h"
#include "model/shop/ItemsShopManager.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/NativeUi.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace kormela {
namespace {

const QString CURRENCY = u"RUB"_qs;
const QString TRANSACTION_COUNT = u"transactions"_qs;
constexpr qint64 MICROS_PER_UNIT = 1'000'000;
constexpr int WHOLE_PRICE = 100;

/// In roubles, by the hints in the pack; the removal of ads has none.
const std::map<std::optional<int>, int> PRICES{{std::nullopt, 149}, {50, 59}, {180, 179}, {250, 229}};

const QStringList BUTTONS{u"Купить"_qs, u"Сбой оплаты"_qs, u"Отмена"_qs};
// Runs parallel to BUTTONS: the index of the pressed button picks the outcome, so both lists must
// change together.
constexpr std::array OUTCOMES{StoreEvent::Kind::Purchased, StoreEvent::Kind::Failed, StoreEvent::Kind::Cancelled};

/// 0 for the base id itself; nothing unless the id is the variant for a whole discount below 100 %.
std::optional<int> discountOf(const QString& productId, const QString& baseId)
{
    if (productId == baseId)
        return 0;
    // Text after the last underscore that is not a number reads as 0, so the id is rebuilt below
    // and compared, which also refuses spellings such as 050 for 50.
    const int discount = productId.section(u'_', -1).toInt();
    if (discount < 0 || discount >= WHOLE_PRICE ||
        productId != ItemsShopManager::getSaleId(baseId, QString::number(discount)))
        return std::nullopt;
    return discount;
}

} // namespace

StoreStandIn::StoreStandIn(const Deployment& deployment, const Device& device, Clock& clock, FileSystem& files,
                           NativeUi& nativeUi)
    : device_(device), clock_(clock), nativeUi_(nativeUi), items_(ItemsShopList(deployment.APP_PACKAGE)),
      state_(files, u"store.json"_qs)
{}

void StoreStandIn::init(Owner owner, Listener listener)
{
    listener_ = guarded(std::move(owner), std::move(listener));
    clock_.after(lifetime_, 0ms, [this] {
        isActive_ = true;
        listener_(StoreEvent{StoreEvent::Kind::Ready});
    });
}

Handle StoreStandIn::loadProducts(Owner owner, const QStringList& productIds, ProductsCallback onLoaded)
{
    // Ids without an offer are left out, so the answer can be shorter than the request.
    QJsonArray products;
    for (const QString& id : productIds)
        if (const auto offer = findOffer(id))
            products << productRecord(id, *offer);
    return clock_.after(std::move(owner), 0ms, [products, onLoaded = std::move(onLoaded)] { onLoaded(products); });
}

void StoreStandIn::purchase(const QString& productId)
{
    const auto offer = findOffer(productId);
    // An unknown id shows no dialog but still ends with a Failed event, so the game is not left
    // waiting.
    if (!offer) {
        clock_.after(lifetime_, 0ms, [this, productId] { endPurchase(productId, StoreEvent::Kind::Failed); });
        return;
    }
    const QString text =
        u"%1 — %2 руб.\nЭто имитация магазина: деньги не списываются."_qs.arg(offer->title).arg(offer->roubles);
    nativeUi_.showAlert(lifetime_, {u"Тестовая покупка"_qs, text, BUTTONS},
                        [this, productId](int button) { endPurchase(productId, OUTCOMES.at(button)); });
}

std::optional<StoreStandIn::Offer> StoreStandIn::findOffer(const QString& productId) const
{
    const auto item = std::ranges::find(items_, ItemsShopManager::getBaseId(productId), &ShopItem::id);
    if (item == items_.end())
        return std::nullopt;
    const auto discount = discountOf(productId, item->id);
    if (!discount)
        return std::nullopt;
    // A pack whose count is missing from PRICES makes at() throw, so a new pack needs a price
    // there. The division rounds down: 59 roubles at 30 % off is 4130 / 100 = 41.
    const std::optional<int> count = item->count;
    return Offer{count ? u"%1 подсказок"_qs.arg(*count) : u"Отключение рекламы"_qs,
                 PRICES.at(count) * (WHOLE_PRICE - *discount) / WHOLE_PRICE};
}

QJsonObject StoreStandIn::productRecord(const QString& productId, const Offer& offer) const
{
    QJsonObject record{{u"productIdentifier"_qs, productId}, {u"title"_qs, offer.title}};
    if (device_.info().isIos()) {
        record[u"price"] = offer.roubles;
        record[u"priceLocale"] = u"ru_RU@currency="_qs + CURRENCY;
    } else {
        // Sent as text in millionths: 149 roubles become "149000000".
        record[u"priceAmountMicros"] = QString::number(offer.roubles * MICROS_PER_UNIT);
        record[u"priceCurrencyCode"] = CURRENCY;
    }
    return record;
}

void StoreStandIn::endPurchase(const QString& productId, StoreEvent::Kind outcome)
{
    // A real store tells of its failures itself, so the game does not.
    if (outcome == StoreEvent::Kind::Failed)
        nativeUi_.showToast(u"Тестовая покупка не удалась"_qs);
    if (listener_)
        listener_({outcome, productId, outcome == StoreEvent::Kind::Purchased ? nextTransactionId() : QString()});
}

QString StoreStandIn::nextTransactionId()
{
    const qint64 number = state_.value(TRANSACTION_COUNT).toInteger() + 1;
    state_.save(TRANSACTION_COUNT, number);
    return u"stand-in-%1"_qs.arg(number);
}

} // namespace kormela
