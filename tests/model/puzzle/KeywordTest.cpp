/*
 * Plays the edition in which cells with the same answer letter share a number and are filled
 * together. The numbers come from the puzzle's id, so they are the same whenever it is opened.
 * Typing, erasing and hints therefore act on whole groups, and the alphabets in use and revealed
 * change with them. Some tests open the puzzle again to see what was saved.
 */
#include "PuzzleFixture.h"
#include "model/puzzle/Alphabet.h"

#include <gmock/gmock.h>

#include <set>

namespace kormela {
namespace {

using testing::ElementsAre;
using testing::Key;

/// In the small puzzle "К" stands at 2,2 and 4,4, "И" at 2,3 and 5,4, "Т" at 2,4 and 4,2, "О" at 4,3, 3,2 and 3,4.
struct Keyword : PuzzleFixture {
    Keyword() : PuzzleFixture(Edition::Keyword) { open(); }

    QString shownAt(int x, int y) const { return grid->getLetter(x, y)->getUserChar(); }
    int number(const QString& letter) const { return grid->getAlphabet().at(letter); }
};

TEST(KeywordNumbers, AreAPermutationThatDependsOnThePuzzleAlone)
{
    const Alphabet alphabet = numberAlphabet(7);
    std::set<int> numbers;
    for (const auto& [letter, number] : alphabet)
        numbers.insert(number);

    // The set drops duplicates, so 33 distinct numbers from 1 to 33 leave no gap.
    EXPECT_EQ(numbers.size(), 33U);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 33);
    EXPECT_NE(alphabet, numberAlphabet(8));
    // Worked out with another implementation of the generator.
    EXPECT_EQ(alphabet.at(u"А"_qs), 4);
    EXPECT_EQ(alphabet.at(u"Ё"_qs), 31);
    EXPECT_EQ(alphabet.at(u"Я"_qs), 25);
}

TEST_F(Keyword, OpeningNumbersTheCellsByTheCatalogueId)
{
    // The digit in the answer is no letter of the alphabet and has to stay without a number.
    open(rowsPuzzle(1, u"Я1"_qs));
    const int expected = numberAlphabet(ID).at(u"Я"_qs);

    EXPECT_EQ(grid->getLetter(2, 1)->getIndexChar(), expected);
    EXPECT_EQ(grid->getLetter(3, 1)->getIndexChar(), std::nullopt);
    EXPECT_EQ(grid->getFoundAlphabet(), (FoundAlphabet{{u"Я"_qs, expected}}));
}

TEST_F(Keyword, ALetterFillsItsWholeGroup)
{
    manager->tapCell(1, 2);
    EXPECT_EQ(takeEvents(u"active"_qs), u"active 2,2; active 4,4"_qs);

    type(u"Я"_qs);
    const QString redraw = u"select 1,2; clue Ловит мышей (3); select 2,2; select 3,2; select 4,2; border 2,2 4,2; "
                           "active 4,3; active 3,2; active 3,4"_qs;
    // The redraw stands before and after the two text events, so it is filled in for both places
    // marked %2. After К the cursor moves on to the group of О.
    EXPECT_EQ(takeEvents(),
              u"clear 2,2; clear 4,4; %2; text 2,2 Я #%1; text 4,4 Я #%1; %2"_qs.arg(number(u"К"_qs)).arg(redraw));

    manager->tapCell(4, 1);
    EXPECT_EQ(takeEvents(), QString());
}

TEST_F(Keyword, ALetterStandsOnOneGroupOnly)
{
    // The second Я goes to the group of О, which takes it away from the group of К.
    typeAt(1, 2, u"ЯЯ"_qs);
    EXPECT_EQ(shownAt(4, 4), QString());
    EXPECT_EQ(shownAt(3, 4), u"Я"_qs);

    typeAt(3, 2, u"Ю"_qs);
    EXPECT_THAT(grid->getUsedAlphabet(), ElementsAre(Key(u"Ю"_qs)));

    typeAt(3, 2, u"<"_qs);
    EXPECT_EQ(shownAt(3, 4), QString());
    EXPECT_TRUE(grid->getUsedAlphabet().empty());
}

TEST_F(Keyword, AHintRevealsTheGroupAndKeepsItsLetterForGood)
{
    // К now stands wrongly on the group of О. The hint reveals it where it belongs and must remove
    // it there.
    typeAt(1, 2, u"ЯК"_qs);
    typeAt(2, 2, u"?"_qs);

    EXPECT_EQ(takeEvents(u"hint"_qs), u"hint 2,2"_qs);
    EXPECT_TRUE(grid->getLetter(4, 4)->isLock());
    EXPECT_EQ(shownAt(3, 2), QString());
    EXPECT_THAT(grid->getUsedAlphabet(), ElementsAre(Key(u"К"_qs)));

    typeAt(2, 2, u"<"_qs);
    manager->tapCell(3, 2);
    takeEvents();
    type(u"К"_qs);
    // A revealed letter is used up: typing it on another group has no effect.
    EXPECT_EQ(takeEvents(), QString());

    open();
    EXPECT_EQ(clue(3).getAnswerTextEncrypted(), u"**К*"_qs);
    EXPECT_EQ(grid->getRevealedAlphabet(), (Alphabet{{u"К"_qs, number(u"К"_qs)}}));
}

TEST_F(Keyword, AHintOnARightGuessIsShown)
{
    typeAt(1, 2, u"К"_qs);
    manager->tapCell(2, 2);
    takeEvents();
    type(u"?"_qs);

    // The mark at the end tells a revealed letter from a guess, so a hint redraws the cell
    // although its letter stays the same.
    EXPECT_EQ(takeEvents(u"text 4,4"_qs), u"text 4,4 К #%1!"_qs.arg(number(u"К"_qs)));
}

TEST_F(Keyword, SolvingAClueRevealsItsGroupsEverywhere)
{
    manager->setOptions({.autoAim = true});
    typeAt(1, 2, u"КОТ"_qs);

    // К, О and Т also complete the ТОК under the picture, so one typed word solves two clues. Clue
    // 3, ТОКИ, still lacks its И.
    EXPECT_EQ(takeEvents(u"solved"_qs), u"solved 2/4"_qs);
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(active(), u"4,2"_qs);
    EXPECT_EQ(clue(3).getAnswerTextEncrypted(), u"ТОК*"_qs);

    open();
    EXPECT_EQ(clue(3).getAnswerTextEncrypted(), u"ТОК*"_qs);
    EXPECT_EQ(grid->getRevealedAlphabet().size(), 3U);
}

} // namespace
} // namespace kormela
