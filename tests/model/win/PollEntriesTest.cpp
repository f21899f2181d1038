/*
 * Checks the poll list made from a puzzle's data file, where each entry is an answer, followed by
 * its clue if that is text, and checks that the answer can be split off again. A missing or
 * damaged file gives an empty list.
 */
#include "model/win/PollEntries.h"

#include "base/Constants.h"
#include "support/TestPlatform.h"
#include "support/TestPuzzle.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

struct PollEntries : testing::Test, TestPlatform {
    const File folder{u"1/7/"_qs};
};

TEST_F(PollEntries, AreCleanedAndSortedByTheirBytes)
{
    // Clues that are picture names leave the bare answer. Line breaks and repeated spaces shrink
    // to one space, and a hyphen at a line end joins the word.
    writePuzzle(files, folder,
                {{1, 1, true, u"ОЗЕРО"_qs, u"Большой\n  водоём"_qs},
                 {1, 2, true, u"БРОД"_qs, u"пере-\nход"_qs},
                 {1, 3, true, u"АИСТ"_qs, u"12.jpg"_qs},
                 {1, 4, true, u"ЁЖ"_qs, u"img.png"_qs},
                 {1, 5, true, u"КИТ"_qs, u"whale.bmp"_qs},
                 {1, 6, true, u"ЯУЗА"_qs, u"Москва ~ река"_qs}});

    // ЁЖ comes first because Ё precedes А in Unicode, unlike in the alphabet.
    EXPECT_EQ(readPollEntries(files, folder), QStringList({u"ЁЖ"_qs, u"АИСТ"_qs, u"БРОД - переход"_qs, u"КИТ"_qs,
                                                           u"ОЗЕРО - Большой водоём"_qs, u"ЯУЗА - Москва-река"_qs}));
}

TEST_F(PollEntries, AreNoneForAMissingOrBrokenFile)
{
    EXPECT_EQ(readPollEntries(files, folder), QStringList());
    ASSERT_TRUE(files.createFolder(folder) && files.saveToFile(folder / SCANWORD_DATA_NAME, "[[1,"));
    EXPECT_EQ(readPollEntries(files, folder), QStringList());
}

TEST_F(PollEntries, BeginWithTheirAnswer)
{
    EXPECT_EQ(answerOfPollEntry(u"ЁЛКА - Большое дерево"_qs), u"ЁЛКА"_qs);
    EXPECT_EQ(answerOfPollEntry(u"без ответа"_qs), QString());
}

} // namespace
} // namespace kormela
