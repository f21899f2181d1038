/// Short sound effects.
#pragma once

#include <QString>

namespace kormela {

/// Sounds are named by their resource file. One that cannot be played is silent.
class Audio {
public:
    virtual ~Audio() = default;

    /// Lets other applications' audio go on while the game's sounds play.
    virtual void mixWithOtherApps() = 0;
    virtual void preload(const QString& name) = 0;
    virtual void play(const QString& name) = 0;
};

} // namespace kormela
