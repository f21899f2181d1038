/*
 * Plays puzzles to the end with hints alone. One check takes the path from each row of the
 * `scanword` table, the other a fixed example folder. Both go through `solveByHints`, which builds
 * its own loader, grid and manager for each folder.
 */
#include "app/selfcheck/checks/TestPuzzles.h"

#include "model/catalogue/SQLiteHelper.h"
#include "model/puzzle/PuzzleLoader.h"

namespace kormela::selfcheck {

std::vector<Check> TestPuzzles::checks()
{
    return {{u"testSampleSeries"_qs, [this] { testSampleSeries(); }},
            {u"testExample"_qs, [this] { solveByHints(resource(u"Example/"_qs)); }}};
}

void TestPuzzles::testSampleSeries() const
{
    const auto rows = SQLiteHelper::select<ScanwordRow>(with().catalog, u"SELECT * FROM scanword"_qs);
    // The loop below would pass on an empty table without having solved anything.
    utils().assertFalse(rows.empty(), u"the sample catalogue has no puzzles"_qs);
    for (const ScanwordRow& row : rows)
        solveByHints({row.path});
}

void TestPuzzles::solveByHints(const File& folder) const
{
    const PuzzleLoader loader(with().deployment.edition(), with().files, with().preferences, with().nativeUi,
                              with().storage);
    const auto grid = loader.createGrid(folder);
    // Declared after the grid it is made from, so it is destroyed first.
    const auto manager = loader.createGridManager(*grid, [](const GridEvent&) {});
    // A hint opens at least one letter, so one for each cell is enough.
    for (int hints = grid->getCols() * grid->getRows(); hints > 0 && manager->getPercentComplete() < 100; --hints) {
        manager->changeQuestion(QuestionStep::next);
        manager->insertLetter(HintInput{});
    }
    // The loop also ends when the hints run out, so only this tells a solved puzzle from an
    // unsolved one.
    utils().assertEqual(100, manager->getPercentComplete(), u"hints do not solve "_qs + folder.name);
}

} // namespace kormela::selfcheck
