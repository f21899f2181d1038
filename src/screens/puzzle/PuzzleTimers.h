/// What ticks while the puzzle is shown: the solving clock, the jokes and the check for a rewarded video.
#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"
#include "base/Time.h"

namespace kormela {
class Clock;
class ConfigManager;
class RemoteConfig;
class ScanwordStorage;
} // namespace kormela

namespace kormela::puzzle {

class Feedback;
struct OpenPuzzle;

/// Starting a timer that runs starts it anew.
class PuzzleTimers {
public:
    struct Collaborators {
        Clock& clock;
        const ConfigManager& config;
        const RemoteConfig& remoteConfig;
        const ScanwordStorage& storage;
        Feedback& feedback;
    };

    PuzzleTimers(OpenPuzzle& puzzle, const Collaborators& collaborators) : puzzle_(puzzle), with_(collaborators) {}

    void startVideoPoll();
    void startSolvingClock();
    void startJokes();
    void stop() { running_.renew(); }

private:
    void checkVideo(Seconds interval);

    OpenPuzzle& puzzle_;
    Collaborators with_;
    Handle videoPoll_;
    Handle solvingClock_;
    Handle jokes_;
    Lifetime running_;
};

} // namespace kormela::puzzle
