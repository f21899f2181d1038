/// Builds the grid of a puzzle from the entries of its data file.
#pragma once

#include "model/puzzle/GridData.h"
#include "model/puzzle/Letter.h"
#include "model/puzzle/PuzzleEntry.h"
#include "model/puzzle/Question.h"

#include <memory>
#include <vector>

namespace kormela {

/// The cell classes that a grid is made of.
struct CellBuilders {
    std::unique_ptr<Letter> (&letterBuilder)(const PuzzleEntry& entry);
    std::unique_ptr<Question> (&questionBuilder)(const PuzzleEntry& entry, int id);
};

extern const CellBuilders PLAIN_CELLS;
extern const CellBuilders BIVORO_CELLS;

class GridCreator {
public:
    /// Raises `Error` when there are no entries, when a clue is malformed, and when an answer leaves the letter cells.
    static GridData create(const std::vector<PuzzleEntry>& entries, const CellBuilders& builders);

private:
    static void placeCells(GridData& grid, const std::vector<PuzzleEntry>& entries, const CellBuilders& builders);
    static void wireAnswer(GridData& grid, Question& question);
};

} // namespace kormela
