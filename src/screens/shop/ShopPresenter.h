/// The shop's rules: what it lists, the hint for a video, the tutorial's free pack and the requests to buy.
#pragma once

#include "base/Lifetime.h"
#include "kit/routes/ShopRoutes.h"
#include "screens/shop/IView.h"
#include "screens/shop/VideoOffer.h"

#include <vector>

namespace kormela {
class AdManager;
class Device;
class FirstSession;
class NativeUi;
class RemoteConfig;
class SaleManager;
class ServerLog;
class ShopManager;
struct User;
} // namespace kormela

namespace kormela::shop {

class ShopPresenter {
public:
    struct Collaborators {
        ui::Navigator& navigator;
        const Clock& clock;
        const Device& device;
        NativeUi& nativeUi;
        ConfigManager& configManager;
        const User& user;
        const RemoteConfig& remoteConfig;
        const SaleManager& saleManager;
        ShopManager& shopManager;
        AdManager& adManager;
        ServerLog& serverLog;
        FirstSession& firstSession;
    };

    explicit ShopPresenter(const Collaborators& collaborators) : with_(collaborators) {}

    void init(Ref<IView> view, const ShopParams& params);
    void onShow(ui::Phase phase);
    void onHide(ui::Phase phase);

    void onTapRevardVideo();
    void confirmShowRevardVideo();
    void onTapPriceItem(const Product& product);

private:
    void listCachedProducts();
    void onProductsLoaded(const std::vector<Product>& products);
    void showList(const std::vector<Product>& products);
    void grantVideoReward();
    void grantFreePack(int count);
    void showBalance();
    VideoOffer videoOffer() const;

    Collaborators with_;
    /// It lives for one visit, and owns the store's answers to that visit.
    Ref<IView> view_;
    ShopParams params_;
    Lifetime lifetime_;
};

} // namespace kormela::shop
