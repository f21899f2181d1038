/*
 * Turns the edition into concrete choices: the constructor picks the save manager, and later calls
 * pick the cell builders and the rules. The grid made first is passed by reference to the other
 * two steps, so the caller owns it and keeps it alive. The file system is held by reference and
 * must outlive the loader.
 */
#include "model/puzzle/PuzzleLoader.h"

#include "model/puzzle/GridCreator.h"
#include "model/puzzle/GridManagerKeyword.h"
#include "model/puzzle/ParserDataJson.h"
#include "model/puzzle/SaveManagerKeyword.h"

#include <utility>

namespace kormela {

PuzzleLoader::PuzzleLoader(Edition edition, FileSystem& files, Preferences& preferences, NativeUi& nativeUi,
                           const ScanwordStorage& storage)
    : edition_(edition), files_(files),
      saveManager_(edition == Edition::Keyword
                       ? std::make_unique<SaveManagerKeyword>(files, preferences, nativeUi, storage)
                       : std::make_unique<SaveManager>(files, preferences, nativeUi, storage))
{}

std::unique_ptr<GridData> PuzzleLoader::createGrid(const File& folder) const
{
    // The keyword edition uses plain cells; its difference lies in saving and rules. The edition
    // that the parser detects is not consulted.
    const CellBuilders& builders = edition_ == Edition::Bivoro ? BIVORO_CELLS : PLAIN_CELLS;
    return std::make_unique<GridData>(GridCreator::create(ParserDataJson::parse(files_, folder).entries, builders));
}

std::vector<SaveEntry> PuzzleLoader::loadSave(GridData& grid, const File& folder) const
{
    std::vector<SaveEntry> entries = saveManager_->load(grid, folder);
    // Works on the grid as the save has left it, so it has to follow the load.
    grid.fixLockQuestions();
    return entries;
}

std::unique_ptr<GridManager> PuzzleLoader::createGridManager(GridData& grid, GridListener listener,
                                                             ErrorReporter sendError) const
{
    // The two-letter edition shares the base rules with the plain one.
    if (edition_ == Edition::Keyword)
        return std::make_unique<GridManagerKeyword>(grid, std::move(listener), std::move(sendError));
    return std::make_unique<GridManager>(grid, std::move(listener), std::move(sendError));
}

} // namespace kormela
