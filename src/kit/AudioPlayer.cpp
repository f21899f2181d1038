/*
 * Maps each sound to its file and hands the file to Audio; preloading walks the same table that
 * playing looks things up in.
 */
#include "kit/AudioPlayer.h"

#include "model/settings/ConfigManager.h"
#include "platform/Audio.h"

#include <map>

namespace kormela {
namespace {

const std::map<Sound, QString> FILES{
    {Sound::Complete, u"Sounds/royal-fanfare.wav"_qs},
    {Sound::Answer, u"Sounds/answer.wav"_qs},
    {Sound::Tap, u"Sounds/tap.wav"_qs},
    {Sound::Backspace, u"Sounds/backspace.wav"_qs},
    {Sound::Button, u"Sounds/action-button.wav"_qs},
    {Sound::HintIncome, u"Sounds/hint.wav"_qs},
};

} // namespace

void AudioPlayer::preload()
{
    audio_.mixWithOtherApps();
    for (const auto& [sound, file] : FILES)
        audio_.preload(file);
}

void AudioPlayer::playSound(Sound sound)
{
    // `at` throws for a sound without a row, so a new enumerator needs one in FILES.
    audio_.play(FILES.at(sound));
}

void AudioPlayer::playSoundIfOn(Sound sound)
{
    if (config_.getSound())
        playSound(sound);
}

} // namespace kormela
