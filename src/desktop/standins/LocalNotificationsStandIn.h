/// Local notifications on the desktop: they wait in a file, and the player is taken to tap each as it falls due.
#pragma once

#include "base/Lifetime.h"
#include "desktop/standins/StandIn.h"
#include "platform/LocalNotifications.h"

#include <map>

namespace kormela {

/// They are kept in "notifications.json". The one that launched the game stays there until the schedule next
/// changes, so a start that is killed early offers it again. The operation that can fail: "schedule".
class LocalNotificationsStandIn final : public LocalNotifications {
public:
    explicit LocalNotificationsStandIn(const StandIn::Host& host);

    void schedule(Seconds delay, const LocalNotification& notification) override;
    void cancelAll() override;
    std::optional<LocalNotification> launchNotification() const override { return launchNotification_; }

private:
    void add(Seconds delay, const LocalNotification& notification);
    void save();

    Clock& clock_;
    StandIn standIn_;
    /// By the time at which they are due.
    std::multimap<UnixTime, LocalNotification> scheduled_;
    std::optional<LocalNotification> launchNotification_;
    Lifetime timers_;
};

} // namespace kormela
