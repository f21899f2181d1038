/*
 * Makes puzzles from short lists of clues and turns them into the JSON rows of a data file.
 * `puzzleEntries` works out the letter cells and the two candidate strings from each clue's place
 * and direction, and `writePuzzle` encodes its result into a folder.
 */
#include "support/TestPuzzle.h"

#include "base/Constants.h"
#include "base/Json.h"
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace kormela {

TestPuzzle smallPuzzle()
{
    return {{1, 2, true, u"КОТ"_qs, u"Ловит\nмышей"_qs},
            {2, 1, false, u"КИТ"_qs, u"Морской великан"_qs},
            {1, 4, true, u"ТОКИ"_qs, u"Бегут по проводам"_qs},
            {4, 1, false, u"ТОК"_qs, u"cat.jpg"_qs}};
}

TestPuzzle rowsPuzzle(int count, const QString& answer)
{
    TestPuzzle puzzle;
    for (int row = 1; row <= count; ++row)
        puzzle.push_back({1, row, true, answer});
    return puzzle;
}

QJsonArray puzzleEntries(const TestPuzzle& puzzle)
{
    QJsonArray entries;
    // A cell where two words cross is kept once: the 13 letters of `smallPuzzle` give 9 cells.
    std::set<std::pair<int, int>> letters;
    for (const TestClue& clue : puzzle) {
        // The file counts from 0.
        const int x = clue.x - 1;
        const int y = clue.y - 1;
        const int stepX = clue.isAcross ? 1 : 0;
        const int stepY = 1 - stepX;
        QString upper = clue.answer;
        QString lower = clue.answer;
        // The sum `x + y + step` is the column plus the row of the cell, in either direction, so
        // crossing words agree on which candidate is wrong. For КОТ at x = 0, y = 1 the sums are
        // 2, 3 and 4, which gives the upper КЪТ and the lower ЪОЪ.
        for (int step = 1; step <= clue.answer.size(); ++step) {
            letters.emplace(x + step * stepX, y + step * stepY);
            ((x + y + step) % 2 == 0 ? lower : upper)[step - 1] = WRONG_LETTER.front();
        }
        entries.append(QJsonArray{entries.size() + 1, clue.text, x, y, 1, 1, clue.answer, x + stepX, y + stepY,
                                  clue.isAcross ? u"h"_qs : u"v"_qs, 1, upper, lower});
    }
    for (const auto& [x, y] : letters)
        entries.append(QJsonArray{QJsonValue::Null, QString(), x, y});
    return entries;
}

void writePuzzle(FileSystem& files, const File& folder, const TestPuzzle& puzzle)
{
    files.createFolder(folder);
    EXPECT_TRUE(files.saveToFile(folder / SCANWORD_DATA_NAME, json::encode(puzzleEntries(puzzle))));
}

} // namespace kormela
