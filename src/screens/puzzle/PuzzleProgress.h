/// Stores what the player achieves in the open puzzle, the moment it is achieved, and tells them of it.
#pragma once

#include "model/puzzle/GridEvent.h"

#include <vector>

namespace kormela {
class Catalog;
class Composite;
class ConfigManager;
class FirstSession;
class NativeUi;
class SaveManager;
class ScanwordStorage;
class TimeEvents;
} // namespace kormela

namespace kormela::puzzle {

class Feedback;
class PuzzleWin;
struct OpenPuzzle;

class PuzzleProgress {
public:
    struct Collaborators {
        Catalog& catalog;
        ScanwordStorage& storage;
        SaveManager& saveManager;
        ConfigManager& config;
        TimeEvents& timeEvents;
        NativeUi& nativeUi;
        Composite& analytics;
        FirstSession& firstSession;
        Feedback& feedback;
        PuzzleWin& win;
    };

    PuzzleProgress(OpenPuzzle& puzzle, const Collaborators& collaborators) : puzzle_(puzzle), with_(collaborators) {}

    void onLoaded();
    void onHintAsked();
    void onHintLetter(const grid_event::InsertHintLetter& event);
    void onQuestionComplete(const grid_event::QuestionComplete& event);

    /// The bar, with the marks that are still ahead.
    void showProgress() const;
    /// Leaves the time of a solved puzzle as it is.
    void saveSolvingTime();

private:
    void onClueSolved();
    void savePercent();
    void showPercentMessage();

    OpenPuzzle& puzzle_;
    Collaborators with_;
};

} // namespace kormela::puzzle
