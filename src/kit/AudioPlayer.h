/// The game's six sounds.
#pragma once

namespace kormela {

class Audio;
class ConfigManager;

enum class Sound { Complete, Answer, Tap, Backspace, Button, HintIncome };

class AudioPlayer {
public:
    AudioPlayer(Audio& audio, const ConfigManager& config) : audio_(audio), config_(config) {}

    void preload();
    /// Whatever the setting says.
    void playSound(Sound sound);
    /// Only when the player has sounds switched on.
    void playSoundIfOn(Sound sound);

private:
    Audio& audio_;
    const ConfigManager& config_;
};

} // namespace kormela
