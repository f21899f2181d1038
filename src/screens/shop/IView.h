/// What the shop's presenter asks of its screen.
#pragma once

#include "base/Time.h"
#include "model/shop/Product.h"

#include <QString>

#include <vector>

namespace kormela::shop {

class IView {
public:
    virtual ~IView() = default;

    virtual void setCountHitns(int count) = 0;
    virtual void setIsAllowSound(bool isAllowed) = 0;
    virtual void showInfoAuthorizeRecomend() = 0;
    virtual void showMessageCacheNotExist() = 0;
    virtual void showMessageVideoNotAvailable() = 0;
    virtual void showSaleTimer(Seconds seconds) = 0;
    /// The video row and the products' rows, in place of everything that the list held.
    virtual void showShopList(const std::vector<Product>& products) = 0;
    /// Asks whether to watch a video.
    virtual void showVideoInfo() = 0;
    virtual void startVideoCountdown(Seconds seconds) = 0;
    /// Shades the list except its first pack of hints. Does nothing when there is none.
    virtual void showTutorial() = 0;
    virtual void setLoadingInfoMessage(const QString& text) = 0;
    virtual void blinkRewardedVideo() = 0;
    virtual void hideTutorial() = 0;
    virtual void showHowToBuyInfo() = 0;
};

} // namespace kormela::shop
