/*
 * Checks the content that ships with the game: the catalogue database with its covers, the
 * version, the sales, the promotions, the phrases and the jokes. The fixture has saved the
 * catalogue and unpacked its series before a test body runs. Some tests read the shared folder
 * directly through served(), others hand a file to the game's own classes and compare what these
 * make of it.
 */
#include "ShippedContent.h"
#include "base/Json.h"
#include "model/puzzle/Jokes.h"
#include "model/shop/SaleManager.h"

#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QSet>

#include <gmock/gmock.h>

namespace kormela {
namespace {

using ShippedFiles = ShippedContent;

TEST_F(ShippedFiles, TheVersionFileAgreesWithTheCatalogue)
{
    const qint64 version = contentsOf(served(VERSION_NAME)).trimmed().toLongLong();
    EXPECT_GT(version, 0);
    EXPECT_EQ(SQLiteHelper::selectInteger(catalog, u"SELECT code FROM version"_qs), version);
}

TEST_F(ShippedFiles, EveryPuzzleHasASeriesAndANameAndCoverOfItsOwn)
{
    constexpr int LONGEST_UNCUT_LABEL = 11;
    EXPECT_GE(series.size(), 4U);
    EXPECT_GE(puzzles.size(), 40U);

    // Covers are compared by their bytes, so one picture under two file names still leaves the set
    // smaller than the list of puzzles.
    QSet<QString> names;
    QSet<QByteArray> covers;
    for (const ScanwordRow& puzzle : puzzles) {
        SCOPED_TRACE(puzzle.path);
        const QByteArray cover = contentsOf(served(u"covers/"_qs + puzzle.cover));
        EXPECT_FALSE(QImage::fromData(cover).isNull());
        EXPECT_THAT(series, testing::Contains(testing::Field(&SeriesRow::id, puzzle.series_id)));
        EXPECT_LE(puzzle.name.size(), LONGEST_UNCUT_LABEL);
        EXPECT_EQ(puzzle.status, 0);
        names << puzzle.name;
        covers << cover;
    }
    EXPECT_EQ(names.size(), std::ssize(puzzles));
    EXPECT_EQ(covers.size(), std::ssize(puzzles));
}

TEST_F(ShippedFiles, EverySaleRunsOnItsFirstMinute)
{
    download(SCANWORD_SALE_NAME);
    const auto sales = SaleManager(files, clock, device).getSaleDate();
    ASSERT_FALSE(sales.empty());
    for (const SaleEntry& sale : sales) {
        // The format has no seconds, so the clock stands at the very start of the minute, and the
        // discount must already apply there.
        const ManualClock then(loop, QDateTime::fromString(sale.start, u"dd.MM.yyyy HH:mm"_qs));
        EXPECT_EQ(SaleManager(files, then, device).getDiscount(), sale.discount) << sale.start;
    }
}

TEST_F(ShippedFiles, EveryPromotionHasALinkAndAPicture)
{
    const QString banners = sharedFolder(u"content/banners/"_qs);
    const QJsonArray promotions = json::decode(contentsOf(banners + u"promotions.json"_qs)).toArray();
    ASSERT_FALSE(promotions.isEmpty());
    for (const QJsonValue promotion : promotions) {
        EXPECT_TRUE(promotion[u"link"].toString().startsWith(u"https://"));
        EXPECT_FALSE(QImage(banners + promotion[u"image"].toString()).isNull());
    }
}

TEST_F(ShippedFiles, NoPhraseIsBlank)
{
    const QString phrases = QString::fromUtf8(files.readFile(resource(u"phrases.txt"_qs)));
    ASSERT_TRUE(phrases.endsWith(u'\n'));
    // Without chopping the final line break, split() would add an empty last piece: "a\nb\n" has
    // to give just a and b.
    EXPECT_FALSE(phrases.chopped(1).split(u'\n').contains(u""));
}

TEST_F(ShippedFiles, TheCompiledJokesAreThoseOfTheFile)
{
    const QJsonArray jokes = json::decode(files.readFile(resource(u"jokes.json"_qs))).toArray();
    EXPECT_FALSE(jokes.isEmpty());
    // Arrays are equal only with the same texts in the same order, so a reordered file fails too.
    EXPECT_EQ(QJsonArray::fromStringList(Jokes()), jokes);
}

} // namespace
} // namespace kormela
