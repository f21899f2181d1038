/// The roads that lead from the puzzle to other scenes and overlays.
#pragma once

#include "base/Lifetime.h"

#include <QString>

namespace kormela {
class AdManager;
class BackEvent;
class Composite;
class ConfigManager;
class FirstSession;
class NativeUi;
class ShopManager;
} // namespace kormela

namespace kormela::ui {
class Navigator;
}

namespace kormela::puzzle {

class Feedback;
struct OpenPuzzle;

class PuzzleExits {
public:
    struct Collaborators {
        ui::Navigator& navigator;
        BackEvent& backEvent;
        const ConfigManager& config;
        const ShopManager& shopManager;
        AdManager& adManager;
        NativeUi& nativeUi;
        Composite& analytics;
        FirstSession& firstSession;
        Feedback& feedback;
    };

    PuzzleExits(const OpenPuzzle& puzzle, const Collaborators& collaborators) : puzzle_(puzzle), with_(collaborators) {}

    void addToBackStack();
    void goBack();

    // The items of the menu.
    void openCart();
    void askVK();
    void askFriends();
    void openVideo();
    void openSettings();
    void openQuestionList();

    void zoomImage(const QString& filename);
    /// For a hint that the player cannot pay for.
    void offerHints();

private:
    void openShop(const QString& source);
    /// Plays the sound of a menu item and counts its use.
    void acknowledge(const QString& item);

    const OpenPuzzle& puzzle_;
    Collaborators with_;
    Lifetime lifetime_;
};

} // namespace kormela::puzzle
