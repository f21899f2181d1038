/// The phone's ad-mediation client, which loads banners, interstitials and rewarded videos by itself.
#pragma once

#include "base/Lifetime.h"
#include "platform/AdEvent.h"

#include <QJsonObject>
#include <QString>

#include <functional>

namespace kormela {

struct AdClientParams {
    QString appKey;
    bool testMode = false;
};

struct AdShowParams {
    enum class Edge { Top, Bottom };

    /// Where a banner goes.
    Edge yAlign = Edge::Bottom;
    /// Empty for the default placement.
    QString placement;
};

/// Any operation may raise. Events come in events of their own, never from inside a call.
class AdMediation {
public:
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~AdMediation() = default;

    virtual void init(Owner owner, const AdClientParams& params, Listener listener) = 0;
    virtual bool isLoaded(AdType type) const = 0;
    /// Does nothing when no ad of the type is loaded.
    virtual void show(AdType type, const AdShowParams& params) = 0;
    virtual void hide(AdType type) = 0;
    virtual void setSegmentFilter(const QJsonObject& filter) = 0;
};

} // namespace kormela
