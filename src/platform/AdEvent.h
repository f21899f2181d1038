/// The kinds of ads, and what the ad clients tell of them.
#pragma once

#include <QString>

namespace kormela {

enum class AdType { Banner, Interstitial, RewardedVideo };

/// `PlaybackEnded` is a rewarded video watched to its end.
enum class AdPhase { Displayed, Hidden, Closed, Failed, PlaybackEnded };

struct AdEvent {
    AdType type = AdType::Banner;
    AdPhase phase = AdPhase::Displayed;
    bool isError = false;
    /// The reason of a failure.
    QString response;
};

/// The type as the session counters name it.
inline QString adTypeName(AdType type)
{
    if (type == AdType::Banner)
        return u"banner"_qs;
    return type == AdType::Interstitial ? u"interstitial"_qs : u"rewardedVideo"_qs;
}

} // namespace kormela
