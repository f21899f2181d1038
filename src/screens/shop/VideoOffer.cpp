/*
 * Decides on the offer from the last reward's time first, and from the number of rewards only once
 * the wait is over.
 */
#include "screens/shop/VideoOffer.h"

#include "model/settings/ConfigManager.h"
#include "platform/Clock.h"

namespace kormela::shop {

VideoOffer VideoOffer::of(const ConfigManager& config, const Clock& clock, Seconds interval)
{
    constexpr int VIDEO_LIMIT = 15;
    // A reward at 1000 with an interval of 60 leaves 10 at time 1050 and -5 at 1065.
    const Seconds wait = Seconds(config.getLastRewardTime() - clock.unixTime()) + interval;
    if (wait >= 0s)
        return {wait, State::CoolingDown};
    return {wait, config.getReward() < VIDEO_LIMIT ? State::Open : State::LimitReached};
}

} // namespace kormela::shop
