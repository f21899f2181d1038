/*
 * Loads interstitials in answer to the service's events, and shows one on request if the checks
 * allow it.
 */
#include "services/ads/Admob.h"

#include "base/Deployment.h"
#include "platform/AdService.h"
#include "platform/Preferences.h"

namespace kormela {
namespace {

constexpr int RELOADS_IN_A_RUN = 10;

} // namespace

admob::admob(AdService& service, const Deployment& deployment, const Preferences& preferences)
    : service_(service), deployment_(deployment), preferences_(preferences)
{}

void admob::init()
{
    service_.init(lifetime_, u"admob"_qs, deployment_.ADMOB_PUBLISHER_ID, [this](bool isError) {
        // An error neither loads nor counts. After ten loads from here further events are ignored,
        // while a direct call of `load` still works and is not counted.
        if (isError || reloads_ == RELOADS_IN_A_RUN)
            return;
        ++reloads_;
        load();
    });
}

void admob::load()
{
    service_.loadInterstitial(deployment_.ADMOB_AD_UNIT_ID, /*testMode=*/false);
}

void admob::showInterstitial()
{
    if (service_.isInterstitialLoaded() && !preferences_.isSet(PREFERENCE_REMOVE_AD))
        service_.showInterstitial(deployment_.ADMOB_AD_UNIT_ID);
}

} // namespace kormela
