/// The puzzle that the presenter and its helpers work on, and the view that shows it.
#pragma once

#include "base/Lifetime.h"
#include "base/Time.h"
#include "model/puzzle/GridManager.h"
#include "model/puzzle/SaveManager.h"
#include "platform/File.h"
#include "screens/puzzle/IView.h"

#include <memory>
#include <vector>

namespace kormela::puzzle {

/// The tutorial stage that is stored once the puzzle's tutorial has been shown.
inline constexpr int PUZZLE_TUTORIAL_SEEN = 2;

struct ClueCounts {
    int completed = 0;
    int total = 0;

    /// The solved share in percent, not rounded.
    double share() const { return total == 0 ? 0 : 100.0 * completed / total; }
};

struct OpenPuzzle {
    /// Once the scene is gone, a view that draws nothing.
    IView& view() const
    {
        static IView none;
        return scene ? *scene : none;
    }
    bool isLoaded() const { return gridManager != nullptr; }
    /// Only the example lies among the game's own files; its progress is stored nowhere.
    bool isExample() const { return folder.base == Folder::Resource; }

    Ref<IView> scene;
    int id = 0;
    File folder;
    bool isCompleted = false;

    std::shared_ptr<GridData> grid;
    /// Null after a load that failed.
    std::unique_ptr<GridManager> gridManager;
    std::vector<SaveEntry> dataSave;

    ClueCounts counts;
    /// Before the last solved clue.
    ClueCounts lastCounts;
    /// The share that the percent messages last saw.
    double previousPercent = 0;
    Seconds solvingTime{};

    /// Letters and backspaces in a row in `lastInputQuestion`.
    int keystrokes = 0;
    int lastKeystrokes = 0;
    const Question* lastInputQuestion = nullptr;
};

} // namespace kormela::puzzle
