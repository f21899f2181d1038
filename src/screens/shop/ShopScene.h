/// The shop: a hint for a video, the packs of hints and the removal of ads.
#pragma once

#include "engine/Touch.h"
#include "engine/scenes/Scene.h"
#include "kit/routes/ShopRoutes.h"
#include "screens/shop/IView.h"

#include <vector>

namespace kormela {
class AudioPlayer;
class BackEvent;
class Device;
class NativeUi;
class NetworkConnection;
} // namespace kormela

namespace kormela::ui {
class ScrollView;
class Text;
} // namespace kormela::ui

namespace kormela::shop {

class ItemShopView;
class RevardVideoView;
class ShopPresenter;
class Timer;

/// It is built anew for every visit, so its countdowns end when it is left.
class ShopScene final : public ui::Scene<ShopParams>, private IView {
public:
    // The scene keeps references, not copies, so all of these must outlive it. Listeners and alert
    // answers use them long after construction.
    struct Collaborators {
        ShopPresenter& presenter;
        const Device& device;
        NativeUi& nativeUi;
        NetworkConnection& networkConnection;
        AudioPlayer& audioPlayer;
        BackEvent& backEvent;
    };

    explicit ShopScene(const Collaborators& collaborators) : with_(collaborators) {}

private:
    void create(const ShopParams& params) override;
    void show(ui::Phase phase) override;
    void hide(ui::Phase phase) override;

    void setCountHitns(int count) override;
    // Takes effect from the next tap, as playButtonSound() reads the flag each time.
    void setIsAllowSound(bool isAllowed) override { isSoundAllowed_ = isAllowed; }
    void showInfoAuthorizeRecomend() override;
    void showMessageCacheNotExist() override;
    void showMessageVideoNotAvailable() override;
    // Needs the list of showShopList() and does nothing without its video row.
    void showSaleTimer(Seconds seconds) override;
    void showShopList(const std::vector<Product>& products) override;
    void showVideoInfo() override;
    void startVideoCountdown(Seconds seconds) override;
    void showTutorial() override;
    void setLoadingInfoMessage(const QString& text) override;
    void blinkRewardedVideo() override;
    void hideTutorial() override;
    void showHowToBuyInfo() override;

    void addInfoBar();
    void addList();
    void addLoadingText();
    void addActionBar();
    ItemShopView& addProductRow(const Product& product);
    void stackProductRows(double top);
    void onTouchProductRow(const Product& product, const ui::TouchEvent& event);
    void playButtonSound();

    Collaborators with_;
    // This and the next two are set in create() before the presenter gets the view, and they keep
    // their objects from then on.
    ui::ScrollView* list_ = nullptr;
    ui::Text* loadingText_ = nullptr;
    ui::Text* balance_ = nullptr;
    // Null until showShopList() and again from the start of hide().
    RevardVideoView* videoRow_ = nullptr;
    // In the order of the products. The list's content holds the rows, and these pointers are for
    // moving and searching them.
    std::vector<ItemShopView*> productRows_;
    // Unset until showTutorial() has found a pack to point out.
    Ref<ui::DisplayObject> tutorialShade_;
    // Unset while no sale has been shown, so hide() tests it.
    Ref<Timer> saleTimer_;
    // Silent until the presenter allows sound.
    bool isSoundAllowed_ = false;
};

} // namespace kormela::shop
