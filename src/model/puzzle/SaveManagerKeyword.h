/// Loads a puzzle of the keyword mode: numbers its letters, and restores whole groups instead of single cells.
#pragma once

#include "model/puzzle/SaveManager.h"

#include <vector>

namespace kormela {

class SaveManagerKeyword final : public SaveManager {
public:
    using SaveManager::SaveManager;

    std::vector<SaveEntry> load(GridData& grid, const File& folder) override;

private:
    void _loadLetter(GridData& grid, const SaveEntry& item) override;
    void revealAnswer(GridData& grid, Question& question) override;
};

} // namespace kormela
