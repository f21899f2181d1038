/// Small puzzles for tests, written as the data file of a puzzle folder.
#pragma once

#include "platform/File.h"

#include <QJsonArray>
#include <QString>

#include <vector>

namespace kormela {

class FileSystem;

/// The answer begins in the cell to the right of the clue, or in the one below it. Coordinates are counted from 1.
struct TestClue {
    int x = 1;
    int y = 1;
    bool isAcross = true;
    QString answer;
    /// A name that ends in "jpg" makes a picture clue.
    QString text = u"Вопрос"_qs;
};

/// The clues get their ids in this order.
using TestPuzzle = std::vector<TestClue>;

/// The wrong candidate of every cell. It is the lower one where column plus row is even, else the upper one.
inline const QString WRONG_LETTER = u"Ъ"_qs;

/// The digits are the clues, by id; clue 4 is the picture "cat.jpg".
///
///         1 2 3 4 5
///     1   . 2 . 4 .
///     2   1 К О Т .
///     3   . И . О .
///     4   3 Т О К И
TestPuzzle smallPuzzle();

/// One across word in each row, for tests that need a certain number of clues.
TestPuzzle rowsPuzzle(int count, const QString& answer = u"ДА"_qs);

/// The entries of the data file: the clues first, then the letters.
QJsonArray puzzleEntries(const TestPuzzle& puzzle);
/// Creates the folder and its "data.json".
void writePuzzle(FileSystem& files, const File& folder, const TestPuzzle& puzzle = smallPuzzle());

} // namespace kormela
