/// Opens puzzles with the cells, the save file and the rules of one edition.
#pragma once

#include "base/Deployment.h"
#include "model/puzzle/ErrorReporter.h"
#include "model/puzzle/GridData.h"
#include "model/puzzle/GridManager.h"
#include "model/puzzle/SaveManager.h"
#include "platform/File.h"

#include <memory>
#include <vector>

namespace kormela {

/// Opening takes three steps, because the player is told of a failure of each in other words:
///
///     auto grid = loader.createGrid(folder);
///     auto dataSave = loader.loadSave(*grid, folder);
///     auto manager = loader.createGridManager(*grid, listener, sendError);
class PuzzleLoader {
public:
    PuzzleLoader(Edition edition, FileSystem& files, Preferences& preferences, NativeUi& nativeUi,
                 const ScanwordStorage& storage);

    Edition edition() const { return edition_; }
    SaveManager& saveManager() const { return *saveManager_; }

    /// Reads the data file and builds the grid. Raises `Error` when the file is missing or malformed.
    std::unique_ptr<GridData> createGrid(const File& folder) const;
    /// `SaveManager::load`, then `fixLockQuestions`. Raises `Error` as the former does.
    std::vector<SaveEntry> loadSave(GridData& grid, const File& folder) const;
    std::unique_ptr<GridManager> createGridManager(GridData& grid, GridListener listener,
                                                   ErrorReporter sendError = {}) const;

private:
    Edition edition_;
    const FileSystem& files_;
    std::unique_ptr<SaveManager> saveManager_;
};

} // namespace kormela
