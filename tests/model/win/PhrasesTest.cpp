/*
 * Checks that randomPhrase picks a line of phrases.txt by seed, and an empty phrase when the file
 * is missing.
 */
#include "model/win/Phrases.h"

#include "platform/FileSystem.h"
#include "support/Printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace kormela {
namespace {

TEST(Phrases, AreTheLinesOfTheFileOrEmpty)
{
    const QTemporaryDir folder;
    FileSystem files(folder.path(), folder.filePath(u"documents"_qs));
    EXPECT_EQ(randomPhrase(files, 1), QString());

    ASSERT_TRUE(files.saveToFile({u"phrases.txt"_qs}, "Браво!\r\nУра!\nОтлично!\n"));
    std::set<QString> seen;
    // Fifty seeds must together reach all three lines; a leftover "\r" or empty last line would
    // add a fourth.
    for (quint32 seed = 0; seed < 50; ++seed)
        seen.insert(randomPhrase(files, seed));
    EXPECT_EQ(seen, std::set({u"Браво!"_qs, u"Ура!"_qs, u"Отлично!"_qs}));
}

} // namespace
} // namespace kormela
