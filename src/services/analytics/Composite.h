/// The game's one door to analytics: on a device it hands every operation to each adapter in turn.
#pragma once

#include "services/analytics/AnalyticsAdapter.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace kormela {

class Device;

class Composite final : public AnalyticsAdapter {
public:
    explicit Composite(const Device& device) : device_(device) {}

    /// The adapter must last as long as the composite is used.
    void add(AnalyticsAdapter& adapter) { adapters_.push_back(&adapter); }

    /// From now on `onSceneRequested` reports every scene but these as the current screen.
    void enableScenesTrack(const QStringList& excludedSceneNames) { excludedScenes_ = excludedSceneNames; }
    /// To be called when a scene or an overlay is asked for, before it is shown.
    void onSceneRequested(const QString& sceneName);

    /// An adapter that raises stops the round.
    void report(const AnalyticsReport& report) override;

private:
    const Device& device_;
    std::vector<AnalyticsAdapter*> adapters_;
    /// Nothing while scenes are not tracked.
    std::optional<QStringList> excludedScenes_;
};

} // namespace kormela
