/*
 * Plays puzzles through the grid manager by tapping cells and typing, then compares the log of
 * events, the selected clue and the active cell. In typed text "?" asks for a hint and "<" erases.
 * takeEvents() hands over what was logged since its last call, so a test calls it once beforehand
 * to drop the events of its preparation. The order inside an event string matters, because it is
 * the order in which the view is told to redraw.
 */
#include "PuzzleFixture.h"
#include "base/Constants.h"

#include <gmock/gmock.h>

namespace kormela {
namespace {

struct Solving : PuzzleFixture {
    Solving() { open(); }

    void restart(const TestPuzzle& puzzle, const GridOptions& options)
    {
        // Both the solved words and the saved grid have to go before the next open(), or progress
        // from the case before would come back. The options follow last, on the manager as open()
        // leaves it.
        storage.saveWords(ID, {});
        loader.saveManager().remove(folder.name);
        open(puzzle);
        manager->setOptions(options);
    }
};

TEST_F(Solving, ATapMovesTheSelection)
{
    manager->tapCell(1, 2);
    EXPECT_EQ(takeEvents(), u"select 1,2; select 1,2; clue Ловит мышей (3); select 2,2; select 3,2; select 4,2; "
                            "border 2,2 4,2; active 2,2"_qs);

    // The old clue is cleared before the new one is drawn. The cells they share, such as 4,2,
    // would otherwise lose their new highlight.
    manager->tapCell(4, 1);
    EXPECT_EQ(takeEvents(), u"select 4,1; clear 1,2; clear 2,2; clear 3,2; clear 4,2; zoom 1/1/cat.jpg; select 4,1; "
                            "clue картинка (3); select 4,2; select 4,3; select 4,4; border 4,2 4,4; active 4,2"_qs);

    // There is no cell at 3,3: the tap is reported and the cursor stays where it was.
    manager->tapCell(3, 3);
    EXPECT_EQ(takeEvents(), u"select 3,3; dataCellIsNil 3,3"_qs);
    EXPECT_EQ(active(), u"4,2"_qs);
}

TEST_F(Solving, ATappedCrossingChoosesItsClue)
{
    // The rows form one sequence. Each tap starts from the clue that the tap before it left
    // selected, so they cannot be reordered.
    const struct {
        int x, y, clue;
        const char* why;
    } taps[]{
        {2, 2, 2, "the first link that begins here"},
        {2, 2, 1, "again: the crossing clue"},
        {2, 2, 2, "and back"},
        {2, 4, 2, "within the selected clue"},
        {4, 4, 3, "no link goes on from here: the last"},
        {3, 2, 1, "the only link"},
        {3, 2, 1, "again: still the only link"},
    };
    for (const auto& tap : taps) {
        manager->tapCell(tap.x, tap.y);
        EXPECT_EQ(selected(), tap.clue) << tap.why;
        EXPECT_EQ(active(), place(tap.x, tap.y));
    }
}

TEST_F(Solving, TheLastRightLetterSolvesTheClueAndParks)
{
    typeAt(1, 2, u"КО"_qs);
    takeEvents();

    // The third letter completes КОТ, one clue of four, hence 25 percent. No active cell follows
    // in the log, and the keys typed next have no effect.
    type(u"Т"_qs);
    EXPECT_EQ(takeEvents(), u"text 4,2 Т; lock 1,2; lock 2,2; lock 3,2; lock 4,2; solved 1/4; select 1,2; "
                            "clue Ловит мышей (3); lock+select 2,2; lock+select 3,2; lock+select 4,2; "
                            "border 2,2 4,2"_qs);
    EXPECT_EQ(manager->getPercentComplete(), 25);

    type(u"А?<"_qs);
    EXPECT_EQ(takeEvents(), QString());
    manager->tapCell(1, 2);
    EXPECT_EQ(takeEvents(), u"select 1,2; lock 1,2; lock 2,2; lock 3,2; lock 4,2"_qs);
}

TEST_F(Solving, OneLetterCanSolveBothOfItsClues)
{
    typeAt(3, 2, u"ОТ"_qs);
    typeAt(2, 3, u"ИТ"_qs);
    // К at 2,2 begins both КОТ and КИТ, whose other letters are already in place. Both are counted
    // before the single solved event is sent.
    typeAt(2, 2, u"К"_qs);

    EXPECT_EQ(takeEvents(u"solved"_qs), u"solved 2/4"_qs);
    EXPECT_EQ(manager->getJsonSaveIdWords(), u"[1,2]"_qs);
}

TEST_F(Solving, SolvingACrossingClueGoesOnToTheNextEmptyLetter)
{
    typeAt(2, 1, u"КИ"_qs);
    typeAt(3, 4, u"Я"_qs);
    // Т at 2,4 ends КИТ but is typed as the first letter of clue 3, which stays selected. 3,4
    // already holds a letter, so the cursor passes over it to 4,4.
    typeAt(1, 4, u"Т"_qs);

    EXPECT_EQ(manager->getJsonSaveIdWords(), u"[2]"_qs);
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(active(), u"4,4"_qs);
}

TEST_F(Solving, YoAndYeAreOneLetterButCaseMatters)
{
    open({{1, 1, true, u"ЕЛЬ"_qs}, {1, 2, true, u"ЁЖ"_qs}, {1, 3, true, u"Я"_qs}});
    typeAt(1, 1, u"ЁЛЬ"_qs);
    // The typed Ё is accepted for Е, and solving then replaces it with the letter of the answer.
    EXPECT_EQ(takeEvents(u"text 2,1"_qs), u"text 2,1 Ё; text 2,1 Е"_qs);
    typeAt(1, 2, u"ЕЖ"_qs);
    typeAt(1, 3, u"я"_qs);

    EXPECT_EQ(manager->getJsonSaveIdWords(), u"[1,2]"_qs);
}

TEST_F(Solving, AHintIsAnnouncedFirstAndOnlyOnce)
{
    typeAt(1, 2, u"Я"_qs);
    manager->tapCell(2, 2);
    takeEvents();

    type(u"?"_qs);
    EXPECT_THAT(takeEvents().toStdString(), testing::StartsWith("hint 2,2 0/4; text 2,2 К; select 1,2; "
                                                                "clue Ловит мышей (3); lock+select 2,2"));

    typeAt(2, 2, u"?"_qs);
    EXPECT_EQ(takeEvents(u"hint"_qs), QString());
    // The revealed К at 2,2 survives the letter and both erasures; the one text event belongs to
    // 3,2.
    typeAt(2, 2, u"Я<<"_qs);
    EXPECT_EQ(takeEvents(u"text"_qs), u"text 3,2 "_qs);
    EXPECT_EQ(clue(1).getCurrentUserAnswer(), u"К"_qs);
}

TEST_F(Solving, TheOptionsSteerTheCursor)
{
    // The word stands in columns 2 to 6; the letters in `revealed` are open.
    const struct {
        GridOptions options;
        std::vector<int> revealed;
        int from;
        // Я does not occur in the answer, so no case can solve the clue and move the cursor for
        // that reason.
        QString keys;
        QString to;
    } cases[]{
        {{}, {}, 2, u"ЯЯЯЯЯ"_qs, u"6,1"_qs},
        {{.infinityInput = true}, {}, 2, u"ЯЯЯЯЯ"_qs, u"2,1"_qs},
        {{.infinityInput = true}, {2}, 6, u"Я"_qs, u"3,1"_qs},
        {{.infinityInput = true}, {2, 3, 4, 5, 6}, 6, u"Я"_qs, u"none"_qs},
        {{}, {4}, 3, u"Я"_qs, u"4,1"_qs},
        {{.skipLockLetters = true}, {4}, 3, u"Я"_qs, u"5,1"_qs},
        {{}, {4}, 5, u"<"_qs, u"4,1"_qs},
        {{.skipLockLetters = true}, {4}, 5, u"<"_qs, u"3,1"_qs},
        {{}, {6}, 2, u"<"_qs, u"6,1"_qs},
        {{.skipLockLetters = true}, {6}, 2, u"<"_qs, u"5,1"_qs},
        {{.stopDeleteFirstLetter = true}, {}, 6, u"<<<<<"_qs, u"2,1"_qs},
    };
    // In the last case five erasures start at column 6: four steps back reach column 2, and the
    // fifth stays there. Without that option a step back from column 2 goes round to column 6, or
    // to 5 if 6 is revealed and to be skipped.
    for (const auto& test : cases) {
        restart(rowsPuzzle(1, u"СВИСТ"_qs), test.options);
        for (const int x : test.revealed)
            grid->getLetter(x, 1)->setLock(true);
        typeAt(test.from, 1, test.keys);
        EXPECT_EQ(active(), test.to) << "case " << &test - cases;
    }
}

TEST_F(Solving, AutoAimTakesTheNextOrTheNearestClue)
{
    // Clues 1 and 3 are equally near to clue 2.
    const struct {
        bool isNear;
        std::vector<int> order;
        // With nothing left to solve, the first mode keeps the last clue selected, while the
        // second leaves none selected. Neither has an active cell.
        int atTheEnd;
    } cases[]{{false, {3, 4, 1}, 1}, {true, {1, 3, 4}, 0}};
    for (const auto& [isNear, order, atTheEnd] : cases) {
        restart(rowsPuzzle(4), {.autoAim = true, .isUseNearQuestion = isNear});
        typeAt(1, 2, u"ДА"_qs);
        // From clue 2 the first mode goes down and round, 3, 4, 1. The second takes clue 1 before
        // clue 3 although both are one row away.
        for (const int id : order) {
            EXPECT_EQ(active(), place(2, id));
            type(u"ДА"_qs);
        }
        EXPECT_EQ(selected(), atTheEnd);
        EXPECT_EQ(active(), u"none"_qs);
    }
}

TEST_F(Solving, NextAndPreviousGoRoundTheUnsolvedClues)
{
    using enum QuestionStep;
    open(rowsPuzzle(4));
    clue(3).setLock(true);

    // The first step back comes before any tap and lands on the last clue. From there next goes
    // round to 1 and 2, then passes over the solved 3 to 4.
    for (auto [step, id] :
         {std::pair{previos, 4}, {next, 1}, {next, 2}, {next, 4}, {previos, 2}, {previos, 1}, {previos, 4}}) {
        takeEvents();
        manager->changeQuestion(step);
        EXPECT_EQ(selected(), id);
        EXPECT_EQ(takeEvents(u"active"_qs), u"active "_qs + place(2, id));
    }
}

TEST_F(Solving, StrayLettersAndEmptyAnswersDoNoHarm)
{
    // Holds one letter that belongs to no clue and one clue with an empty answer. Typing on the
    // letter has to end in a report, and selecting the clue must not draw a border.
    files.saveToFile(folder / SCANWORD_DATA_NAME, R"([[null, "", 0, 0], [1, "?", 1, 0, 1, 1, "", 0, 0, "h", 1]])");
    open();

    typeAt(1, 1, u"А?<"_qs);
    EXPECT_EQ(reports, (QStringList{u"Count questions = 0"_qs, u"Scanword.Grid.Cells.Letters"_qs}));
    EXPECT_EQ(active(), u"none"_qs);

    typeAt(2, 1, u"А?<"_qs);
    manager->changeQuestion(QuestionStep::next);
    EXPECT_EQ(takeEvents(u"border"_qs), QString());
}

} // namespace
} // namespace kormela
