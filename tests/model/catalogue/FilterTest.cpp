/*
 * Runs the catalogue filters over six rows whose percent, series and folder on disk are set by
 * hand. page() activates a filter by name and then asks the manager for a slice of ids, so the
 * order of those two calls matters. The settings, the filter list and the manager work on one
 * shared catalogue. The last test asks a single item whether its folder holds the puzzle data.
 */
#include "model/catalogue/AdapterScanwordItem.h"
#include "model/catalogue/FilterList.h"
#include "model/catalogue/FilterManager.h"
#include "model/settings/ConfigManager.h"
#include "support/TestCatalog.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

using Ids = std::vector<int>;

struct FilterTest : testing::Test, TestPlatform {
    FilterTest()
    {
        createTestCatalog(catalog, files, 0);
        // NULL counts as new, while the 0 of row 7 is neither new nor began. new_began sorts by
        // falling percent with NULL last: 99, 50, 0, NULL, NULL gives 5, 9, 7, 8, 3.
        const std::pair<int, std::optional<int>> percents[]{{10, 100}, {9, 50}, {8, {}}, {7, 0}, {5, 99}, {3, {}}};
        for (const auto& [id, percent] : percents) {
            addTestPuzzle(catalog, id, id < 8 ? 1 : 2);
            catalog.execute(u"UPDATE scanword SET percent = ? WHERE id = ?"_qs, {percent, id});
        }
        for (const QString& folder : {u"2/9/"_qs, u"1/7/"_qs, u"1/3/"_qs}) {
            files.createFolder({folder});
            files.saveToFile({folder + SCANWORD_DATA_NAME}, "[]");
        }
    }

    Ids page(const QString& name, int offset, int count, std::optional<int> seriesId = {})
    {
        manager.activateFilter(name);
        Ids ids;
        for (const ScanwordRow& row : manager.getScanwords(offset, count, seriesId))
            ids.push_back(row.id);
        return ids;
    }

    // Members are built from top to bottom, and the later ones are built with the earlier ones, so
    // this order must stay.
    Catalog catalog;
    ConfigManager config{files, clock, catalog};
    FilterList filters{catalog, files, config};
    FilterManager manager{filters.list()};
};

TEST_F(FilterTest, EachFilterPagesThroughItsRowsInItsOrder)
{
    const std::pair<QString, Ids> cases[]{
        {u"all"_qs, {10, 9, 8, 7, 5, 3}},   {u"new"_qs, {8, 3}}, {u"began"_qs, {9, 5}},
        {u"new_began"_qs, {5, 9, 7, 8, 3}}, {u"ended"_qs, {10}}, {u"withoutDeleted"_qs, {9, 7, 3}},
    };
    QStringList names;
    for (const auto& [name, ids] : cases) {
        names << name;
        EXPECT_EQ(page(name, 0, 30), ids) << name;
        EXPECT_EQ(manager.getActiveFilter(), name);
        // Goes one step past the last row, where the page must be empty.
        for (int offset = 0; offset <= std::ssize(ids); ++offset)
            EXPECT_EQ(page(name, offset, 1), offset < std::ssize(ids) ? Ids{ids[offset]} : Ids{}) << name;
    }
    EXPECT_EQ(manager.getFilterList(), names);
}

TEST_F(FilterTest, TheSeriesFilterIsAListOfItsOwn)
{
    manager.activateFilter(u"all"_qs);
    // A name missing from the list clears the active filter instead of leaving "all" in force.
    EXPECT_EQ(page(u"series"_qs, 0, 30, 1), Ids{});
    EXPECT_FALSE(manager.getActiveFilter());

    manager = FilterManager(filters.single());
    // Series 1 holds 7, 5 and 3, and offset 1 passes over the 7.
    EXPECT_EQ(page(u"series"_qs, 1, 30, 1), (Ids{5, 3}));
}

TEST_F(FilterTest, TheDefaultIsReadOnceAndMustBeOneOfTheSix)
{
    config.setFilter(u"ended"_qs);
    EXPECT_EQ(filters.defaultFilter(), u"ended"_qs);
    config.setFilter(u"series"_qs);
    EXPECT_EQ(filters.defaultFilter(), u"ended"_qs);
    EXPECT_EQ(FilterList(catalog, files, config).defaultFilter(), u"all"_qs);
}

TEST_F(FilterTest, AnItemAsksTheDiskEachTimeAndOnlyInsideTheDocuments)
{
    const AdapterScanwordItem item({.path = u"1/7/"_qs, .cover = u"7.png"_qs}, files, deployment);
    EXPECT_EQ(item.getUrl(), deployment.SERVER_PATH + u"covers/7.png"_qs);
    EXPECT_TRUE(item.isDownload());
    files.deleteFolder({item.getPath()});
    EXPECT_FALSE(item.isDownload());

    // The data file does exist in the caches folder, so the answer below is false because of the
    // path that climbs out of the documents.
    files.saveToFile({SCANWORD_DATA_NAME, Folder::Caches}, "[]");
    EXPECT_FALSE(AdapterScanwordItem({.path = u"../caches/"_qs}, files, deployment).isDownload());
}

} // namespace
} // namespace kormela
