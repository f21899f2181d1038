/// The platform's older ad service, which serves the interstitials of one provider and loads them on request.
#pragma once

#include "base/Lifetime.h"

#include <QString>

#include <functional>

namespace kormela {

class AdService {
public:
    /// Told, in an event of its own, whenever an interstitial was loaded, shown or failed.
    using Listener = std::function<void(bool isError)>;

    virtual ~AdService() = default;

    virtual void init(Owner owner, const QString& provider, const QString& publisherId, Listener listener) = 0;
    virtual void loadInterstitial(const QString& adUnitId, bool testMode) = 0;
    virtual bool isInterstitialLoaded() const = 0;
    virtual void showInterstitial(const QString& adUnitId) = 0;
};

} // namespace kormela
