/*
 * Passes ad calls to the mediation client on a device, each in a protected call, and fans the
 * client's events out through one signal. The statuses are a separate notebook: they hold what
 * `setAdStatus` was given, and the events do not touch them.
 */
#include "services/ads/AdManager.h"

#include "base/ProtectedCall.h"
#include "platform/BannerHeight.h"
#include "platform/Device.h"
#include "services/config/RemoteConfig.h"

#include <utility>

namespace kormela {

AdManager::AdManager(AdMediation& client, const Device& device, const Preferences& preferences,
                     const RemoteConfig& remoteConfig)
    : client_(client), device_(device), preferences_(preferences), remoteConfig_(remoteConfig)
{}

void AdManager::init(Listener listener, const AdClientParams& params)
{
    if (device_.info().isDevice())
        protectedCall([&] { client_.init(lifetime_, params, [this](const AdEvent& event) { events_.emit(event); }); });
    // The owner is the manager itself, so a listener given to a second `init` is ignored if the
    // first one brought its own.
    if (listener)
        addEventListener(lifetime_, std::move(listener));
}

bool AdManager::isLoaded(AdType type) const
{
    // Stays false if the client throws, since the assignment is then not reached.
    bool isReady = false;
    if (device_.info().isDevice())
        protectedCall([&] { isReady = client_.isLoaded(type); });
    return isReady;
}

void AdManager::show(AdType type, AdShowParams params)
{
    // The experiment overrides the caller's placement: a reward of 50 gives `win_reward_50`.
    if (remoteConfig_.isInExperimentWinReward())
        params.placement = u"win_reward_%1"_qs.arg(remoteConfig_.getWinReward());
    if (device_.info().isDevice())
        protectedCall([&] { client_.show(type, params); });
}

void AdManager::hide(AdType type)
{
    if (device_.info().isDevice())
        protectedCall([&] { client_.hide(type); });
}

void AdManager::addEventListener(const Lifetime& owner, Listener listener)
{
    // The key is an address, which a new owner may share with a dead one. Without this sweep the
    // new owner would pass for subscribed and its listener would be dropped.
    std::erase_if(subscriptions_, [](const auto& entry) { return !entry.second.owner.isAlive(); });
    if (subscriptions_.contains(&owner))
        return;
    const Handle handle = events_.connect(
        owner, [listener = std::move(listener)](const AdEvent& event) { protectedCall([&] { listener(event); }); });
    subscriptions_.emplace(&owner, Subscription{owner, handle});
}

void AdManager::removeEventListener(const Lifetime& owner)
{
    // For an unknown owner the extracted node is empty, and nothing happens.
    if (const auto entry = subscriptions_.extract(&owner))
        entry.mapped().handle.cancel();
}

std::optional<AdPhase> AdManager::getAdStatus(AdType type) const
{
    const auto found = statuses_.find(type);
    return found == statuses_.end() ? std::nullopt : std::optional(found->second);
}

double AdManager::getBannerHeight() const
{
    // The qualification is needed: the bare name would find this method, not the free function.
    return kormela::getBannerHeight(device_.info(), preferences_);
}

} // namespace kormela
