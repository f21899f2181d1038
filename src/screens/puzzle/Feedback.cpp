/*
 * Vibrates for 200 ms if both the setting and the hardware allow it, and requests the sound either
 * way.
 */
#include "screens/puzzle/Feedback.h"

#include "model/settings/ConfigManager.h"
#include "platform/Device.h"

namespace kormela::puzzle {

void Feedback::vibrateAndPlay(Sound sound)
{
    constexpr Milliseconds VIBRATION = 200ms;
    if (config_.getVibrator() && device_.info().hasVibrator)
        device_.vibrate(VIBRATION);
    play(sound);
}

} // namespace kormela::puzzle
