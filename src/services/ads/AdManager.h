/// The game's one door to ads. A client that fails, or the simulator, looks like one that has no ads.
#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"
#include "base/Signal.h"
#include "platform/AdMediation.h"

#include <QJsonObject>

#include <map>
#include <optional>

namespace kormela {

class Device;
class Preferences;
class RemoteConfig;

class AdManager {
public:
    using Listener = AdMediation::Listener;

    AdManager(AdMediation& client, const Device& device, const Preferences& preferences,
              const RemoteConfig& remoteConfig);

    /// The listener may be empty; it stays for the whole run.
    void init(Listener listener, const AdClientParams& params);
    /// The client loads ads by itself.
    void load() {}
    bool isLoaded(AdType type) const;
    void show(AdType type, AdShowParams params = {});
    void hide(AdType type);
    void setSegmentFilter(const QJsonObject& filter) { client_.setSegmentFilter(filter); }

    /// A listener is known by its owner: while that has one, adding another does nothing. One that raises does not
    /// keep the event from the next.
    void addEventListener(const Lifetime& owner, Listener listener);
    void removeEventListener(const Lifetime& owner);

    void setAdStatus(AdType type, AdPhase phase) { statuses_[type] = phase; }
    std::optional<AdPhase> getAdStatus(AdType type) const;

    /// The height reserved for the top banner, in content units.
    double getBannerHeight() const;

private:
    struct Subscription {
        Owner owner;
        Handle handle;
    };

    AdMediation& client_;
    const Device& device_;
    const Preferences& preferences_;
    const RemoteConfig& remoteConfig_;

    Signal<const AdEvent&> events_;
    std::map<const Lifetime*, Subscription> subscriptions_;
    std::map<AdType, AdPhase> statuses_;
    Lifetime lifetime_;
};

} // namespace kormela
