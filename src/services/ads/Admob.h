/// Interstitials through the platform's older ad service. The game shows its ads through `AdManager` instead.
#pragma once

#include "base/Lifetime.h"

namespace kormela {

class AdService;
class Preferences;
struct Deployment;

class admob {
public:
    admob(AdService& service, const Deployment& deployment, const Preferences& preferences);

    void init();
    void load();
    /// Only when one is loaded and the player has not paid for the removal of ads.
    void showInterstitial();

private:
    AdService& service_;
    const Deployment& deployment_;
    const Preferences& preferences_;
    int reloads_ = 0;
    Lifetime lifetime_;
};

} // namespace kormela
