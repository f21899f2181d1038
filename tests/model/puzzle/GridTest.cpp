/*
 * Covers the way from a puzzle's JSON to a finished grid, and the text helpers used for clues.
 * build() writes the data to disk, parses it and hands the entries to the creator together with a
 * set of cell builders, whereas open() loads the puzzle through the fixture. The tests then look
 * at cells, at the links between letters and clues, at error messages for malformed data, and at
 * the dump that carries locks and entered letters over to another grid.
 */
#include "PuzzleFixture.h"
#include "base/Constants.h"
#include "model/puzzle/GridCreator.h"
#include "model/puzzle/LetterBivoro.h"
#include "model/puzzle/ParserDataJson.h"
#include "model/puzzle/PuzzleText.h"

#include <gmock/gmock.h>

namespace kormela {
namespace {

using testing::HasSubstr;

struct Grid : PuzzleFixture {
    Grid() : PuzzleFixture(Edition::Bivoro) {}

    void write(const QByteArray& data) { files.saveToFile(folder / SCANWORD_DATA_NAME, data); }
    // The grid of the fixture is replaced, so pointers to cells taken before a build are no longer
    // valid.
    void build(const QByteArray& data, const CellBuilders& builders = BIVORO_CELLS)
    {
        write(data);
        grid = std::make_unique<GridData>(GridCreator::create(ParserDataJson::parse(files, folder).entries, builders));
    }
};

TEST(PuzzleText, ClueTextsAreJoinedAndBroken)
{
    // On one line a hyphen with a blank or line break after it is dropped together with that
    // blank. This joins "музы-" and "кант", but also takes the dash out of "Кот - зверь". A "~"
    // swallows the blanks around it and becomes a hyphen that stays; inside a cell the line breaks
    // after it.
    const struct {
        QString text, line, inCell;
    } cases[]{
        {u"Древний\r\nмузы-\r\nкант"_qs, u"Древний музыкант"_qs, u"Древний\r\nмузы-\r\nкант"_qs},
        {u"Жар \t~\n птица"_qs, u"Жар-птица"_qs, u"Жар-\nптица"_qs},
        {u"Кот - зверь"_qs, u"Кот зверь"_qs, u"Кот - зверь"_qs},
        {u"а ~ ~ б"_qs, u"а--б"_qs, u"а-\n-\nб"_qs},
    };
    for (const auto& [text, line, inCell] : cases) {
        EXPECT_EQ(toOneLine(text), line);
        EXPECT_EQ(withLineBreaks(text), inCell);
    }
}

TEST(PuzzleText, PicturesAreKnownByTheirEndings)
{
    // The name "ajpeg" passes without a dot, while "jpg" alone, capitals and a blank at the end do
    // not. The result decides whether a clue text gets the puzzle's folder put before it, as with
    // кот.jpg but not кот.png in the hand-written grid below.
    for (const char* name : {"a.jpg", "ajpeg", "1/2/b.bmp"})
        EXPECT_TRUE(isPictureName(QString::fromUtf8(name))) << name;
    for (const char* name : {"a.png", "a.JPG", "jpg", "a.jpg "})
        EXPECT_FALSE(isPictureName(QString::fromUtf8(name))) << name;
}

TEST(PuzzleText, PositionsCountCodePoints)
{
    // QString stores the emoji as two units, so counting units would split it and move Б.
    // Positions start at 1, and one past the end gives an empty string.
    EXPECT_EQ(characterAt(u"Я😀Б"_qs, 2), u"😀"_qs);
    EXPECT_EQ(characterAt(u"Я😀Б"_qs, 3), u"Б"_qs);
    EXPECT_EQ(characterAt(u"Я😀Б"_qs, 4), QString());
}

TEST_F(Grid, ReadsAFileWrittenByHand)
{
    // Positions in the data start at 0 and in the grid at 1. The two numbers after the answer are
    // the place of its first letter in the grid, not a distance from the clue: 2, 2 puts Д at 3,3.
    // Two places are claimed by a clue and a letter, in either order, and the clue wins both
    // times.
    build(R"([[null, "", 2, 2],
              [0, "кот.jpg", 0, 2, 2, 3, "ДА", 2, 2, "h", "7", "ДО", "Н"],
              [null, "", 3, 2, null, null, null], [null, "", 0, 2], [null, "", 3, 1], [null, "", 3, 0],
              ["x", "кот.png", 3, 0, 1, 1, "ЛА", 3, 1, "down", 2, "ЛО", "МА"]])");

    EXPECT_EQ(place(grid->getCols(), grid->getRows()), u"4,3"_qs);
    QStringList cells;
    // The cells come row by row, which is why clue 2 in the top row precedes clue 1.
    for (const Cell* cell : grid->getCellsIterator())
        cells << place(cell) + (cell->getType() == TYPE_CELL::question ? u"?"_qs : QString());
    EXPECT_EQ(cells.join(u' '), u"4,1? 4,2 1,3? 3,3 4,3"_qs);
    for (auto [x, y] : {std::pair{1, 1}, {0, 3}, {5, 2}, {4, 4}, {4, -1}})
        EXPECT_EQ(grid->getCell(x, y), nullptr) << place(x, y);

    // Ids follow the file; the list, and with it the link slots, follows the grid.
    EXPECT_THAT(grid->getQuestionsList(), testing::ElementsAre(&clue(2), &clue(1)));
    EXPECT_EQ(clue(1).getQuestionText(), u"1/1/кот.jpg"_qs);
    EXPECT_EQ(clue(2).getQuestionText(), u"кот.png"_qs);
    EXPECT_EQ(place(clue(1).getWidth(), clue(1).getHeight()), u"2,3"_qs);
    EXPECT_EQ(clue(1).getArrowType(), 7);

    const auto& crossing = dynamic_cast<LetterBivoro&>(*grid->getCell(4, 3));
    EXPECT_THAT(crossing.getQuesionsLinks(), testing::ElementsAre(&clue(2), &clue(1)));
    // Clue 1 is linked last and decides the letters. Its lower answer Н has no second letter, so
    // the lower character is empty although clue 2 has А there.
    EXPECT_EQ(crossing.getRightChar() + crossing.getUpperChar() + crossing.getLowerChar(), u"АО"_qs);
    EXPECT_EQ(crossing.getQuestionCell(3), &clue(2));
    EXPECT_EQ(crossing.getPositionInQuestion(2), 1);
    EXPECT_EQ(grid->getLetter(4, 2)->getPositionInQuestion(), 0);
}

TEST_F(Grid, TheLastAnswerThroughALetterDecidesIt)
{
    // Three one-letter answers share the cell at 4,1, but a letter has two link slots. The third
    // clue takes the place of the second, while the index keeps the letter under А, the first one
    // it was given.
    build(R"([[1, "", 0, 0, 1, 1, "А", 3, 0, "h", 1], [1, "", 1, 0, 1, 1, "Б", 3, 0, "h", 1],
              [1, "", 2, 0, 1, 1, "В", 3, 0, "h", 1], [null, "", 3, 0]])",
          PLAIN_CELLS);

    Letter* letter = grid->getLetter(4, 1);
    EXPECT_EQ(letter->getRightChar(), u"В"_qs);
    EXPECT_THAT(letter->getQuesionsLinks(), testing::ElementsAre(&clue(1), &clue(3)));
    EXPECT_THAT(grid->getIndexLetters(), testing::ElementsAre(testing::Pair(u"А"_qs, testing::ElementsAre(letter))));
    EXPECT_EQ(grid->getFoundAlphabet().size(), 3U);
}

TEST_F(Grid, OnlyTheNewerReaderKnowsCandidates)
{
    const auto [entries, kind] = ParserDataJson::parse(files, folder);
    const auto olderEntries = older::ParserDataJson::parse(files, folder);

    EXPECT_EQ(kind, Edition::Bivoro);
    EXPECT_EQ(entries.at(0).answerUpper.toString(), u"КЪТ"_qs);
    // The older reader leaves the field null instead of failing, so it can still build a grid from
    // the same data.
    EXPECT_TRUE(olderEntries.at(0).answerUpper.isNull());
    EXPECT_EQ(GridCreator::create(olderEntries, PLAIN_CELLS).getCell(4, 1)->asQuestion()->getQuestionText(),
              u"1/1/cat.jpg"_qs);

    // Without a clue there are no candidate answers, and the kind falls back to plain.
    write(R"([[null, "", 0, 0]])");
    EXPECT_EQ(ParserDataJson::parse(files, folder).kind, Edition::Plain);
}

TEST_F(Grid, BadFilesRaiseAnErrorThatSaysWhy)
{
    const auto withClue = [](const char* fields) {
        // Supplies a letter at 2,1 and a clue at 1,1, which is just enough for a one-letter answer
        // to fit.
        return R"([[null, "", 1, 0], [1, "?", 0, 0, )" + QByteArray(fields) + "]]";
    };
    // The candidate answers are checked before the other clue fields, so a clue cut short after
    // its height is blamed on answerUpper. The deep nesting must end in an error and not exhaust
    // the stack. 2147483646 is one below the largest int, so the step to positions that start at 1
    // still fits, but one more would overflow.
    const std::pair<QByteArray, const char*> cases[]{
        {"", "not a JSON array"},
        {R"([[null, "", 1)", "not a JSON array"},
        {QByteArray(100'000, '['), "not a JSON array"},
        {"[]", "Expected a value > 0, got 0"},
        {"[7]", "ms): Expected type string but got nil - question wrong value ("},
        {"[[null, 5, 0, 0]]", "question wrong value"},
        {R"([[null, "", -1, 0]])", "x wrong value"},
        {R"([[null, "", 0.5, 0]])", "x wrong value"},
        {R"([[null, "", 2000000000, 0]])", "x wrong value"},
        {R"([[null, "", 0, 1e300]])", "y wrong value"},
        {R"([[null, "", 0]])", "y wrong value"},
        {withClue("1, 1"), "answerUpper wrong value"},
        {withClue(R"(1, 1, "Я", 1, 0, "h", 1, "Я")"), "answerLower wrong value"},
        {withClue(R"(1e6, 1, "Я", 1, 0, "h", 1, "Я", "Ю")"), "width wrong value"},
        {withClue(R"(1, 1, 5, 1, 0, null, 1, "Я", "Ю")"), "answer wrong value"},
        {withClue(R"(1, 1, "Я", 1, 0, null, 1, "Я", "Ю")"), "direction wrong value"},
        {withClue(R"(1, 1, "Я", null, 0, "h", 1, "Я", "Ю")"), "offserX wrong value"},
        {withClue(R"(1, 1, "Я", 1, [], "h", 1, "Я", "Ю")"), "offsetY wrong value"},
        {withClue(R"(1, 1, "Я", 1, 0, "h", "up", "Я", "Ю")"), "arrowType wrong value"},
        {withClue(R"(1, 1, "ЯЯ", 1, 0, "h", 1, "Я", "Ю")"), "no letter cell at 3, 1"},
        {withClue(R"(1, 1, "Я", 0, 0, "h", 1, "Я", "Ю")"), "no letter cell at 1, 1"},
        {withClue(R"(1, 1, "Я", 2147483646, -9, "h", 1, "Я", "Ю")"), "no letter cell"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT(errorOf([&] { build(bad.first); }), HasSubstr(bad.second)) << bad.first.left(99).toStdString();

    // A missing folder gives the same message as an empty array, not the one for broken JSON.
    EXPECT_THAT(errorOf([&] { loader.createGrid({u"missing/"_qs}); }), HasSubstr("Expected a value > 0, got 0"));
}

TEST_F(Grid, ACluesSolvedStateFollowsItsRevealedLetters)
{
    open();
    // Reveals the letters of clue 1 without marking the clue itself, while clue 2 is marked below
    // although 2,3 is still hidden. The repair has to correct both.
    clue(1).lockQuestionLetters();
    grid->getLetter(2, 4)->setLock(true);
    clue(2).setLock(true);

    grid->fixLockQuestions();

    EXPECT_TRUE(clue(1).isLock());
    EXPECT_FALSE(clue(2).isLock());
    // К shows here because clue 1 shares it, and Т was revealed directly, hence two true letters.
    EXPECT_EQ(clue(2).getAnswerTextEncrypted(), u"К*Т"_qs);
    EXPECT_EQ(clue(2).getCountTrueLetters(), 2);
    // This index starts at 1 and gives -1 for a letter outside the clue, unlike
    // getPositionInQuestion(), which starts at 0.
    EXPECT_EQ(clue(2).getIndexLetterCell(grid->getLetter(2, 4)), 3);
    EXPECT_EQ(clue(2).getIndexLetterCell(grid->getLetter(3, 2)), -1);
}

TEST_F(Grid, ADumpBringsBackLocksAndEnteredLetters)
{
    open();
    clue(1).setLock(true);
    grid->getLetter(2, 2)->setLock(true);
    grid->getLetter(2, 3)->setUserChar(u"Я"_qs);
    const QString dump = grid->getDump();
    // A solved clue is stored without a letter. A revealed letter is written with its answer even
    // if nothing was entered, and a guess is marked false. Untouched cells are left out.
    EXPECT_EQ(dump, uR"([[1,2,true],[2,2,true,"К"],[2,3,false,"Я"]])"_qs);

    open();
    grid->loadDump(dump);
    EXPECT_EQ(grid->getDump(), dump);
}

} // namespace
} // namespace kormela
