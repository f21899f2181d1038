/// The three ways out when the hints have run out: the smallest pack, a video, or neither.
#pragma once

#include "base/Lifetime.h"
#include "engine/scenes/Navigator.h"
#include "screens/shop/IQuickBuyView.h"
#include "screens/shop/VideoOffer.h"

namespace kormela {
class AdManager;
class AudioPlayer;
class RemoteConfig;
class ShopManager;
class UsageAnalytics;
} // namespace kormela

namespace kormela::shop {

// Must be given its view before any other call. Hints and waiting times live in the settings, not
// here.
class QuickBuyPresenter {
public:
    // References only, so a copy is cheap, but all of these objects must outlive the presenter.
    struct Collaborators {
        const Clock& clock;
        ConfigManager& configManager;
        const RemoteConfig& remoteConfig;
        ShopManager& shopManager;
        AdManager& adManager;
        AudioPlayer& audioPlayer;
        UsageAnalytics& analytics;
    };

    explicit QuickBuyPresenter(const Collaborators& collaborators) : with_(collaborators) {}

    void create(Ref<IQuickBuyView> view);
    void onShow();
    void onHide(ui::Phase phase);

    void onVideoTap();
    void onTapVideoAlert(int button);
    void onBuyTap();
    void onCancelTap();

private:
    void grantVideoReward();
    void showCooldown();
    void leave(const QString& choice);
    void report(const QString& choice);
    VideoOffer videoOffer() const;

    Collaborators with_;
    // Set on creation. The taps and the reward use it without a check.
    Ref<IQuickBuyView> view_;
    // Zero until creation reads the configured value.
    Seconds videoInterval_{};
    // Identifies the advertisement listener, both when it is added and when it is removed.
    Lifetime lifetime_;
};

} // namespace kormela::shop
