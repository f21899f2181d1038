/// When a hint may be earned with a video: the rule that the shop and quick buy share.
#pragma once

#include "base/Time.h"

namespace kormela {
class Clock;
class ConfigManager;
} // namespace kormela

namespace kormela::shop {

struct VideoOffer {
    enum class State { CoolingDown, Open, LimitReached };

    static VideoOffer of(const ConfigManager& config, const Clock& clock, Seconds interval);

    /// Negative once the wait is over. In the second in which it is zero there is neither a countdown nor an offer.
    Seconds remainingWait{};
    State state = State::Open;
};

} // namespace kormela::shop
