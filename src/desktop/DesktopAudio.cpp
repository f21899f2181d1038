/*
 * Plays sounds by name, building each effect once and keeping it. Preloading only queues a name;
 * the queue is loaded by the first play that finds an output device.
 */
#include "desktop/DesktopAudio.h"

#include "platform/FileSystem.h"

#include <QAudioDevice>
#include <QDebug>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <utility>

namespace kormela {

DesktopAudio::DesktopAudio(const FileSystem& files) : files_(files) {}

DesktopAudio::~DesktopAudio() = default;

void DesktopAudio::preload(const QString& name)
{
    toPreload_ << name;
}

void DesktopAudio::play(const QString& name)
{
    ++playCount_;
    if (!hasOutput_)
        hasOutput_ = !QMediaDevices::defaultAudioOutput().isNull();
    if (!*hasOutput_)
        return;

    // The requested sound starts before the queued ones are loaded, so they cannot delay it.
    load(name);
    if (const auto& effect = effects_[name])
        effect->play();
    for (const QString& other : std::exchange(toPreload_, {}))
        load(other);
}

void DesktopAudio::load(const QString& name)
{
    // The entry is made before the file is looked for, so a missing sound is warned about once.
    const auto [entry, isNew] = effects_.try_emplace(name);
    if (!isNew)
        return;
    const auto path = files_.pathForFile(resource(name));
    if (!path || !files_.fileIsExists(resource(name))) {
        qWarning().noquote() << "No such sound:" << name;
        return;
    }
    entry->second = std::make_unique<QSoundEffect>();
    entry->second->setSource(QUrl::fromLocalFile(*path));
}

} // namespace kormela
