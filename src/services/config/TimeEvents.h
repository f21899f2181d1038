/// The moments of this run by which the shop prompt is timed, and the total time that the game has been used.
#pragma once

#include "base/Time.h"

#include <QString>

namespace kormela {

class Catalog;
class Clock;
class Preferences;
struct User;

/// A time of 0 is unset. Each `update` stores the present time.
class TimeEvents {
public:
    TimeEvents(const Clock& clock, Preferences& preferences, Catalog& catalog, const User& user);

    void updateLastSuspendTime();
    void setLastSuspendTime(UnixTime time = 0) { lastSuspend_ = time; }
    UnixTime getLastSuspendTime() const { return lastSuspend_; }

    // When a word was last solved.
    void updateLastCurrectVaveTime();
    void setLastCurrectVaveTime(UnixTime time = 0) { lastCorrectWord_ = time; }
    UnixTime getLastCurrectVaveTime() const { return lastCorrectWord_; }

    void updateLastShowPopupBuy();
    void setLastShowPopupBuy(UnixTime time = 0) { lastShopPrompt_ = time; }
    UnixTime getLastShowPopupBuy() const { return lastShopPrompt_; }

    /// Adds the length of this run to the stored total; to be called once, on exit.
    void updateSumTimeSessions();
    Milliseconds getSumTimeSessions() const;

    /// Zero while no puzzle is solved.
    Seconds getBestSolvingTime() const;
    /// Reads a local time such as "2024-03-15 12:00:00"; 0 for any other text.
    static UnixTime convertUnixtimeToDate(const QString& text);
    UnixTime getUserDateAdded() const;

private:
    const Clock& clock_;
    Preferences& preferences_;
    Catalog& catalog_;
    const User& user_;

    UnixTime lastSuspend_ = 0;
    UnixTime lastCorrectWord_ = 0;
    UnixTime lastShopPrompt_ = 0;
};

} // namespace kormela
