/// Gives objects drop shadows, and makes them anew after a suspension, which captured pictures may not survive.
#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"
#include "kit/spare/DropShadow.h"

#include <QString>

#include <memory>
#include <vector>

namespace kormela {
class Clock;
class EventLoop;
class Preferences;
enum class SystemEvent;
} // namespace kormela

namespace kormela::spare {

/// 1 or 0. Shadows are on until it is saved.
inline const QString PREFERENCE_SHADOWS = u"shadows"_qs;

class ShadowCreator {
public:
    static constexpr double DEFAULT_BLUR_SIZE = 15;
    static constexpr double DEFAULT_SIGMA = 50;

    ShadowCreator(EventLoop& loop, Clock& clock, const Preferences& preferences);

    /// The object, which must lie in a group, comes to the front of it. A second call replaces its shadow.
    DropShadow& create(ui::DisplayObject& object, double blurSize = DEFAULT_BLUR_SIZE, double sigma = DEFAULT_SIGMA);

private:
    bool getShadows() const;
    /// The object's shadow, erased and out of the registry; a new one when it has none.
    std::shared_ptr<DropShadow> blankShadowOf(ui::DisplayObject& object);
    void onSystemEvent(SystemEvent event);
    void rebuild();

    Clock& clock_;
    const Preferences& preferences_;
    /// Each is owned by its object.
    std::vector<std::weak_ptr<DropShadow>> registry_;
    Handle pendingRebuild_;
    Lifetime lifetime_;
};

} // namespace kormela::spare
