/// Sound effects through Qt Multimedia.
#pragma once

#include "platform/Audio.h"

#include <QStringList>

#include <map>
#include <memory>
#include <optional>

class QSoundEffect;

namespace kormela {

class FileSystem;

/// Sound is off by default, so the sound server is left alone until something is first played.
class DesktopAudio final : public Audio {
public:
    explicit DesktopAudio(const FileSystem& files);
    ~DesktopAudio() override;

    /// A desktop's sound server always mixes.
    void mixWithOtherApps() override {}
    void preload(const QString& name) override;
    void play(const QString& name) override;

    /// How many sounds were asked for, heard or not. Tests read it.
    int playCount() const { return playCount_; }

private:
    void load(const QString& name);

    const FileSystem& files_;
    /// Unknown until the first sound.
    std::optional<bool> hasOutput_;
    QStringList toPreload_;
    /// Null for a sound that has no file.
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    int playCount_ = 0;
};

} // namespace kormela
