/// Keeps the banner over the puzzle and nowhere else, and counts the ads that were shown or failed.
#pragma once

#include "base/Lifetime.h"

namespace kormela {
class AdManager;
class Clock;
class ConfigManager;
class FirstSession;
class Preferences;
struct AdEvent;
} // namespace kormela

namespace kormela::ui {
class Navigator;
}

namespace kormela::puzzle {

struct OpenPuzzle;

class PuzzleAds {
public:
    struct Collaborators {
        AdManager& adManager;
        Clock& clock;
        const ui::Navigator& navigator;
        const Preferences& preferences;
        const ConfigManager& config;
        FirstSession& firstSession;
    };

    PuzzleAds(const OpenPuzzle& puzzle, const Collaborators& collaborators) : puzzle_(puzzle), with_(collaborators) {}

    /// From the first banner on, every ad of the game is listened to, on whatever screen, until `stopListening`.
    void showBannerIfAllowed();
    /// The same after a delay, unless `owner` ends first.
    void showBannerSoon(Owner owner);
    void hideBanner();
    void stopListening();

private:
    void onAdEvent(const AdEvent& event);
    void onBannerEvent(const AdEvent& event);
    void count(const AdEvent& event);
    bool isOnGrid() const;

    const OpenPuzzle& puzzle_;
    Collaborators with_;
    Lifetime lifetime_;
};

} // namespace kormela::puzzle
