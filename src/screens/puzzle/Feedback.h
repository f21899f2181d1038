/// The sounds and the vibration of the puzzle screen, as far as the player's settings allow them.
#pragma once

#include "kit/AudioPlayer.h"

namespace kormela {
class ConfigManager;
class Device;
} // namespace kormela

namespace kormela::puzzle {

class Feedback {
public:
    Feedback(AudioPlayer& audioPlayer, Device& device, const ConfigManager& config)
        : audioPlayer_(audioPlayer), device_(device), config_(config)
    {}

    void play(Sound sound) { audioPlayer_.playSoundIfOn(sound); }
    void vibrateAndPlay(Sound sound);

private:
    AudioPlayer& audioPlayer_;
    Device& device_;
    const ConfigManager& config_;
};

} // namespace kormela::puzzle
