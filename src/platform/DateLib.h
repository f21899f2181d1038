/// Day arithmetic and the server's clock.
#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"
#include "base/Time.h"

#include <QDateTime>

#include <functional>
#include <optional>

namespace kormela {
class Clock;
struct Deployment;
class Http;
} // namespace kormela

namespace kormela::DateLib {

constexpr Seconds getTimeDay()
{
    return 24h;
}

/// Today's local midnight.
QDateTime getCurrentDateTable(const Clock& clock);
/// 24 hours after today's local midnight.
QDateTime getTomorrowDateTable(const Clock& clock);

struct TimeDifference {
    int sec = 0;
    int min = 0;
    int hour = 0;
    int day = 0;
    int month = 0;
    int year = 0;
    /// The first time was the earlier one.
    bool swapped = false;

    friend bool operator==(const TimeDifference&, const TimeDifference&) = default;
};

/// The distance between two moments in the units of the local calendar.
TimeDifference timeDiff(UnixTime time1, UnixTime time2);

/// Reads the form "Fri, 15 Mar 2024 09:00:00 GMT".
std::optional<UnixTime> parseHttpDate(const QString& text);

using ServerTimeCallback = std::function<void(std::optional<UnixTime>)>;

/// Asks the status server. A network error calls back with nothing; an answer that is not healthy or has no date
/// does not call back at all.
Handle getServerTime(Owner owner, Http& http, const Deployment& deployment, ServerTimeCallback callback);
void getCurrentTime(Owner owner, Http& http, const Deployment& deployment, ServerTimeCallback callback);

} // namespace kormela::DateLib
