/// The in-app store on the desktop: a price list, and a dialog in which the player chooses how a purchase ends.
#pragma once

#include "base/Lifetime.h"
#include "model/shop/ItemsShopList.h"
#include "platform/Preferences.h"
#include "platform/Store.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace kormela {

class Clock;
class Device;
class FileSystem;
class NativeUi;
struct Deployment;

class StoreStandIn final : public Store {
public:
    StoreStandIn(const Deployment& deployment, const Device& device, Clock& clock, FileSystem& files,
                 NativeUi& nativeUi);

    void init(Owner owner, Listener listener) override;
    // False until the clock runs the callback from init, then true for good; the two queries below
    // follow the same flag.
    bool isActive() const override { return isActive_; }
    bool canLoadProducts() const override { return isActive_; }
    bool canMakePurchases() const override { return isActive_; }
    Handle loadProducts(Owner owner, const QStringList& productIds, ProductsCallback onLoaded) override;
    void purchase(const QString& productId) override;

private:
    struct Offer {
        QString title;
        // After the discount, in whole roubles rounded down.
        int roubles = 0;
    };

    // Nothing when the base id is not in the shop list or the suffix is not a valid discount.
    std::optional<Offer> findOffer(const QString& productId) const;
    QJsonObject productRecord(const QString& productId, const Offer& offer) const;
    void endPurchase(const QString& productId, StoreEvent::Kind outcome);
    QString nextTransactionId();

    const Device& device_;
    Clock& clock_;
    NativeUi& nativeUi_;
    std::vector<ShopItem> items_;
    Preferences state_;
    // Empty until init, which is why endPurchase tests it before the call.
    Listener listener_;
    bool isActive_ = false;
    // Callbacks that capture this are registered under it. Being last, it is destroyed first,
    // while the members they use still exist.
    Lifetime lifetime_;
};

} // namespace kormela
