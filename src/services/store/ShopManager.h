/// Stands between the screens and the in-app store: knows the prices, asks for purchases and grants them.
#pragma once

#include "base/Lifetime.h"
#include "base/Signal.h"
#include "model/shop/ItemsShopManager.h"
#include "model/shop/Product.h"
#include "platform/Store.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace kormela {

class ConfigManager;
class Device;
class FileSystem;
class NativeUi;
class NetworkConnection;
class ObservableResumeNetwork;
class Preferences;
class SaleManager;
class ServerLog;
class Synchronizer;
struct Deployment;

inline const QString SHOP_CACHE_NAME = u"shop_cache.json"_qs;

struct PurchaseOptions {
    /// Where the player asked for the purchase; it goes into the hint log.
    QString source = u"unidentified"_qs;
};

class ShopManager {
public:
    struct Collaborators {
        const Deployment& deployment;
        const Device& device;
        FileSystem& files;
        Preferences& preferences;
        NativeUi& nativeUi;
        NetworkConnection& networkConnection;
        Store& store;
        const SaleManager& saleManager;
        ConfigManager& configManager;
        ServerLog& serverLog;
        Synchronizer& synchronizer;
        ObservableResumeNetwork& watcher;
    };
    using ProductsCallback = std::function<void(const std::vector<Product>&)>;

    explicit ShopManager(const Collaborators& collaborators);

    const ItemsShopManager& items() const { return items_; }

    /// Connects to the store. The simulator has none.
    void init();
    /// Fixes the products on offer, which are the sale variants while a sale runs, and replaces the one listener. It
    /// hears of every store event after a purchase has been granted.
    void updateProductList(Owner owner = {}, Store::Listener listener = {});

    /// Refreshes the cached prices, even when `owner` is gone by then. There is no answer when the store cannot load
    /// products.
    void loadProductList(Owner owner = {}, ProductsCallback callback = {});
    /// The products on offer whose price is cached.
    std::vector<Product> getProductList() const;
    bool isCacheExist() const;

    void buy(const std::optional<QString>& productId, const PurchaseOptions& options = {});
    /// Buys the sale variant while a sale runs.
    void buyWithCurrentCost(const QString& baseId, const PurchaseOptions& options = {});

    /// A purchase has been credited and saved, whichever screen is shown by then.
    Signal<> granted;

private:
    QString currentId(const QString& baseId) const;
    QStringList queryIds() const;

    void onStoreEvent(const StoreEvent& event);
    void requestPurchase(const std::optional<QString>& productId, const PurchaseOptions& options);
    void grant(const StoreEvent& purchase);
    void grantRemoveAd();
    void grantHints(int count, const QString& transactionId);
    void countTransaction();

    Collaborators with_;
    ItemsShopManager items_;
    bool hasStore_ = false;
    QStringList currentIds_;
    Store::Listener listener_;
    PurchaseOptions lastRequest_;
    Lifetime lifetime_;
};

} // namespace kormela
