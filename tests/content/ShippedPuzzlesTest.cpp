/*
 * Loads the example and the puzzles of the catalogue through the game's parser and grid builder,
 * and checks that each can be solved and is well made. Most tests hand a lambda to
 * forEachPuzzle(), which builds a grid for it and puts the folder's name on any failure. The free
 * functions work on the grid's own cells: neighbour() steps from letter to letter, and runsOf()
 * and collectConnected() build on it. Letters and answers are compared as pointers into one grid,
 * so they mean nothing once that grid is gone.
 */
#include "ShippedContent.h"
#include "model/puzzle/GridCreator.h"
#include "model/puzzle/GridManager.h"
#include "model/puzzle/GridManagerKeyword.h"
#include "model/puzzle/LetterBivoro.h"
#include "model/puzzle/ParserDataJson.h"
#include "model/puzzle/QuestionBivoro.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSet>

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace kormela {
namespace {

using LetterRun = std::vector<Letter*>;

const File EXAMPLE = resource(u"Example/"_qs);
constexpr QPoint RIGHT{1, 0};
constexpr QPoint BELOW{0, 1};

struct ShippedPuzzles : ShippedContent {
    // Parses the folder anew on each call, so letters typed into one grid do not show up in the
    // next. The builders decide which kind of cells the grid gets, and the tests that cast to
    // LetterBivoro or QuestionBivoro keep the default.
    GridData load(const File& folder, const CellBuilders& builders = BIVORO_CELLS) const
    {
        return GridCreator::create(ParserDataJson::parse(files, folder).entries, builders);
    }

    // Runs the check on the example first and then on the puzzles of the catalogue. The assertion
    // at the top matters because the example is always in the list: with an empty catalogue the
    // tests would otherwise pass on that one grid.
    void forEachPuzzle(const std::function<void(GridData&)>& check, const CellBuilders& builders = BIVORO_CELLS) const
    {
        ASSERT_FALSE(puzzles.empty());
        std::vector folders{EXAMPLE};
        for (const ScanwordRow& puzzle : puzzles)
            folders.push_back({puzzle.path});
        for (const File& folder : folders) {
            SCOPED_TRACE(folder.name);
            GridData grid = load(folder, builders);
            check(grid);
        }
    }

    /// The answers of words.txt and all of other-words.txt.
    static QSet<QString> knownWords()
    {
        const auto lines = [](const QString& name) {
            return QString::fromUtf8(contentsOf(QStringLiteral(CONTENT_SOURCE_DIR "/") + name)).split(u'\n');
        };
        QSet<QString> words;
        // Only the text before the first space counts here, while the other list takes each word
        // of a line and skips lines that begin with #.
        for (const QString& line : lines(u"words.txt"_qs))
            words << line.section(u' ', 0, 0);
        for (const QString& line : lines(u"other-words.txt"_qs))
            for (const QString& word : line.startsWith(u'#') ? QStringList() : line.split(u' '))
                words << word;
        return words;
    }
};

// Gives null where the step leads to no letter, which is how the callers find the end of a line or
// of a connected area. The step may be negative to look back.
Letter* neighbour(const GridData& grid, const Letter& letter, QPoint step)
{
    return grid.getLetter(letter.getX() + step.x(), letter.getY() + step.y());
}

std::vector<LetterBivoro*> lettersOf(const GridData& grid)
{
    std::vector<LetterBivoro*> letters;
    for (Cell* cell : grid.getCellsIterator())
        if (auto* letter = dynamic_cast<LetterBivoro*>(cell))
            letters.push_back(letter);
    return letters;
}

/// Every unbroken line of two letters or more.
std::multiset<LetterRun> runsOf(const GridData& grid)
{
    // A multiset keeps repeats, so two questions laid over the same cells do not pass for one run.
    std::multiset<LetterRun> runs;
    for (Letter* first : lettersOf(grid)) {
        for (const QPoint step : {RIGHT, BELOW}) {
            LetterRun run;
            for (Letter* letter = first; letter; letter = neighbour(grid, *letter, step))
                run.push_back(letter);
            // A line counts only from its first letter. In a row ABC, starting at B collects BC,
            // but A lies behind it, so the piece is dropped and ABC alone remains. A single letter
            // is no run, as it usually belongs to a line in the other direction.
            if (run.size() > 1 && !neighbour(grid, *first, -step))
                runs.insert(run);
        }
    }
    return runs;
}

void collectConnected(const GridData& grid, const Letter* letter, std::set<const Letter*>& reached)
{
    // insert() reports false for a letter reached before, which ends the recursion where paths
    // meet again.
    if (!letter || !reached.insert(letter).second)
        return;
    for (const QPoint step : {RIGHT, BELOW, -RIGHT, -BELOW})
        collectConnected(grid, neighbour(grid, *letter, step), reached);
}

/// All that a player can make of an answer's cells.
QStringList spellings(const QuestionBivoro& question)
{
    // One empty word gives the first place something to extend, and each place doubles the list.
    // Upper AB and lower CD give A and C, then AB, AD, CB and CD; an answer of five letters gives
    // 32 spellings.
    QStringList words{QString()};
    for (int place = 0; place < question.getCountLetters(); ++place) {
        QStringList longer;
        for (const QString& word : words)
            longer << word + question.getUpperAnswer().at(place) << word + question.getLowerAnswer().at(place);
        words = longer;
    }
    return words;
}

// Expects a single letter: contains() looks for a substring, so an empty text would count as a
// vowel as well.
bool isVowel(const QString& letter)
{
    return u"АЕЁИОУЫЭЮЯ"_qs.contains(letter);
}

// Taps each cell before typing into it, so the result does not depend on where the selection
// stands after the previous letter. Whether a letter is locked is asked at its turn, which also
// skips letters locked along the way.
template <class Manager>
void solveByTyping(GridData& grid)
{
    Manager manager(grid, [](const GridEvent&) {});
    for (const Cell* cell : grid.getCellsIterator()) {
        if (const Letter* letter = cell->asLetter(); letter && !letter->isLock()) {
            manager.tapCell(letter->getX(), letter->getY());
            manager.insertLetter(LetterInput{letter->getRightChar()});
        }
    }
    EXPECT_EQ(manager.getCountCompletedQuestions(), manager.getCountTotalQuestions());
}

TEST_F(ShippedPuzzles, AreSolvedByChoosingCandidates)
{
    forEachPuzzle([](GridData& grid) {
        GridManager manager(grid, [](const GridEvent&) {});
        for (const LetterBivoro* letter : lettersOf(grid)) {
            for (const QString& candidate : {letter->getUpperChar(), letter->getLowerChar()}) {
                // Asked before each try, so the lower candidate is typed only if the upper one was
                // wrong, and a letter that is right already is left alone.
                if (letter->getUserChar() == letter->getRightChar())
                    break;
                manager.tapCell(letter->getX(), letter->getY());
                manager.insertLetter(LetterInput{candidate});
            }
        }
        EXPECT_EQ(manager.getCountCompletedQuestions(), manager.getCountTotalQuestions());
    });
}

TEST_F(ShippedPuzzles, AreSolvedInTheOtherEditionsToo)
{
    forEachPuzzle(solveByTyping<GridManager>, PLAIN_CELLS);
    forEachPuzzle(
        [](GridData& grid) {
            // The numbering has to be on the grid before solveByTyping() constructs the keyword
            // manager over it.
            grid.setAlphabet(numberAlphabet(1));
            solveByTyping<GridManagerKeyword>(grid);
        },
        PLAIN_CELLS);
}

TEST_F(ShippedPuzzles, HaveADifferentAnswerForEveryRunOfLetters)
{
    forEachPuzzle([](const GridData& grid) {
        std::multiset<LetterRun> answers;
        QStringList words;
        for (const Question* question : grid.getQuestionsList()) {
            answers.insert(question->getLettersCells());
            words << question->getAnswerText();
        }
        // Compares both ways: a run without a question fails, and so does a question whose cells
        // stop short of the run or go beyond it.
        EXPECT_TRUE(answers == runsOf(grid));
        EXPECT_EQ(words.removeDuplicates(), 0);
    });
}

TEST_F(ShippedPuzzles, AreDenseAndInOnePiece)
{
    forEachPuzzle([](const GridData& grid) {
        const auto letters = lettersOf(grid);
        std::set<const Letter*> reached;
        // Walks from one letter to whatever it touches side by side; a smaller count than the
        // total means an island that no crossing leads to.
        collectConnected(grid, letters.front(), reached);
        EXPECT_EQ(reached.size(), letters.size());

        // For a grid of 10 by 10 this asks for at least 85 cells.
        EXPECT_GE(std::ssize(grid.getCellsIterator()), 0.85 * grid.getCols() * grid.getRows());
        // This cell draws the grid's right and bottom edges.
        EXPECT_NE(grid.getCell(grid.getCols(), grid.getRows()), nullptr);
    });
}

TEST_F(ShippedPuzzles, OfferTheRightLetterAndALikelyWrongOne)
{
    forEachPuzzle([](const GridData& grid) {
        const auto letters = lettersOf(grid);
        for (const LetterBivoro* letter : letters) {
            const QString& upper = letter->getUpperChar();
            const QString& lower = letter->getLowerChar();
            EXPECT_THAT(letter->getRightChar(), testing::AnyOf(upper, lower));
            EXPECT_NE(upper, lower);
            // Both must be vowels or neither, since a vowel offered against a consonant could
            // often be ruled out without knowing the word.
            EXPECT_EQ(isVowel(upper), isVowel(lower)) << upper << lower;
        }
        const auto rightOnTop = std::ranges::count_if(
            letters, [](const LetterBivoro* letter) { return letter->getUpperChar() == letter->getRightChar(); });
        // The upper place may hold the right letter in 40 to 60 percent of the cells, so always
        // choosing one row does not pay. For 50 letters that is 20 to 30.
        EXPECT_NEAR(static_cast<double>(rightOnTop) / static_cast<double>(letters.size()), 0.5, 0.1);
    });
}

// A cell takes its letters from the last answer through it, so a disagreement shows in the other one.
TEST_F(ShippedPuzzles, AgreeOnTheLettersOfEveryCrossing)
{
    forEachPuzzle([](const GridData& grid) {
        for (const Question* cell : grid.getQuestionsList()) {
            const auto& question = dynamic_cast<const QuestionBivoro&>(*cell);
            QString right;
            QString upper;
            QString lower;
            // Spells the answer again from the cells it shares with others. The order of
            // getLettersCells() has to be the reading order for the three texts to match.
            for (const Letter* letter : question.getLettersCells()) {
                right += letter->getRightChar();
                upper += dynamic_cast<const LetterBivoro&>(*letter).getUpperChar();
                lower += dynamic_cast<const LetterBivoro&>(*letter).getLowerChar();
            }
            EXPECT_EQ(right, question.getAnswerText());
            EXPECT_EQ(upper, question.getUpperAnswer());
            EXPECT_EQ(lower, question.getLowerAnswer());
        }
    });
}

TEST_F(ShippedPuzzles, LetTheCandidatesSpellNoWordButTheAnswer)
{
    // The word lists are read once, when the lambda is made, and serve all the puzzles.
    forEachPuzzle([known = knownWords()](const GridData& grid) {
        for (const Question* question : grid.getQuestionsList()) {
            QStringList words = spellings(dynamic_cast<const QuestionBivoro&>(*question));
            words.removeIf([&](const QString& word) { return !known.contains(word); });
            // Joining checks the number as well as the word: no known spelling leaves an empty
            // text, and two leave both with a space between. The answer itself must therefore be
            // in the lists.
            EXPECT_EQ(words.join(u' '), question->getAnswerText());
        }
    });
}

TEST_F(ShippedPuzzles, PointFromEachClueToItsAnswer)
{
    struct Arrow {
        QPoint fromClue;
        Direction direction;
    };
    // As the pictures of Arrows/ are drawn, from 1.png on.
    const std::vector<Arrow> arrows{{RIGHT, Direction::Across}, {BELOW, Direction::Down},    {BELOW, Direction::Across},
                                    {RIGHT, Direction::Down},   {-BELOW, Direction::Across}, {-RIGHT, Direction::Down}};
    forEachPuzzle([&](const GridData& grid) {
        for (const Question* question : grid.getQuestionsList()) {
            SCOPED_TRACE(question->getAnswerText());
            // Arrow types count from 1. A type outside the table, 0 included, makes at() throw
            // instead of reading a wrong entry.
            const Arrow& arrow = arrows.at(static_cast<std::size_t>(question->getArrowType() - 1));
            const QRect area(question->getX(), question->getY(), question->getWidth(), question->getHeight());
            // Going back from the answer's start against the arrow must land on the clue. With
            // type 1, a start at (4, 2) leads back to (3, 2), which has to lie in the clue's area;
            // a clue may be larger than one square.
            EXPECT_TRUE(area.contains(QPoint(question->getOffsetX(), question->getOffsetY()) - arrow.fromClue));
            EXPECT_EQ(question->getDirection(), arrow.direction);
            EXPECT_FALSE(question->getQuestionTextLine().isEmpty());
        }
    });
}

TEST_F(ShippedPuzzles, BringTheirPicturesAndKeepRoomForThem)
{
    int pictures = 0;
    forEachPuzzle([&](const GridData& grid) {
        for (const Question* question : grid.getQuestionsList()) {
            if (!question->isImage())
                continue;
            ++pictures;
            EXPECT_FALSE(QImage::fromData(files.readFile({question->getQuestionText()})).isNull());
            const QRect area(question->getX(), question->getY(), question->getWidth(), question->getHeight());
            // Squares count from 1, so the last column and row are still inside.
            EXPECT_TRUE(QRect(1, 1, grid.getCols(), grid.getRows()).contains(area));
            // Within the picture's area no cell but the question itself may have its position, or
            // the two would overlap.
            for (const Cell* cell : grid.getCellsIterator())
                EXPECT_EQ(area.contains(cell->getX(), cell->getY()), cell == question);
        }
    });
    // Counted over all the grids, as one puzzle may well have no picture; without this the test
    // could pass having checked nothing.
    EXPECT_GT(pictures, 0);
}

TEST_F(ShippedPuzzles, TheExampleOpensWithTheWordOfTheTips)
{
    const GridData grid = load(EXAMPLE);
    EXPECT_EQ(grid.getQuestionsList().front()->getAnswerText(), u"СВИСТ"_qs);
    EXPECT_EQ(grid.getQuestionsList().front()->getId(), 1);
}

} // namespace
} // namespace kormela
