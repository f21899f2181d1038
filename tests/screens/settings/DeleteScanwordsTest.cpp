/*
 * Opens the delete dialog over a catalogue of six series with real test folders, types how many of
 * the newest to keep, and checks which folders are left. `keep` goes through the dialog as a
 * player would, and `seriesLeft` reads the result from the files, not the catalogue. Folders are
 * not restored between steps, so a later count in the same case starts from what the earlier ones
 * left.
 */
#include "engine/scenes/SceneManager.h"
#include "engine/widgets/TextBox.h"
#include "fixtures/TestStage.h"
#include "screens/settings/DeleteScanwordsOverlay.h"
#include "support/TestCatalog.h"

#include <gtest/gtest.h>

namespace kormela::settings {
namespace {

/// Six series on the device. The first was never opened, and the second has only a status.
struct DeleteScanwordsTest : testing::Test, TestStage {
    DeleteScanwordsTest()
    {
        createTestCatalog(catalog, files, 0);
        for (int id = 1; id <= 6; ++id) {
            catalog.execute(u"INSERT OR REPLACE INTO series (id) VALUES (?)"_qs, {id});
            addTestPuzzle(catalog, id, id);
            files.createFolder({u"%1/%1"_qs.arg(id)});
            files.saveToFile({u"%1/%1/data.json"_qs.arg(id)}, "[]");
        }
        // Any stored percent, even 0, marks a series as opened, and so does the status of series
        // 2. Series 1 has neither.
        catalog.execute(u"UPDATE scanword SET percent = 0 WHERE id > 2"_qs);
        catalog.execute(u"UPDATE scanword SET status = 1 WHERE id = 2"_qs);
        scenes.add(routes::deleteScanwords,
                   [this] { return std::make_unique<DeleteScanwordsOverlay>(catalog, files, nativeUi); });
    }

    void keep(const QString& count)
    {
        scenes.showOverlay(routes::deleteScanwords);
        // The count field starts at 2, and tapping that text gives it the keyboard focus needed
        // below.
        tapText(u"2"_qs);
        display.keyboardFocus()->setText(count);
        tapText(u"Ок"_qs);
    }
    QString seriesLeft() const
    {
        QString ids;
        for (int id = 1; id <= 6; ++id)
            if (files.isExistsDir({QString::number(id)}))
                ids += QString::number(id);
        return ids;
    }
    bool isOpen() const { return !scenes.currentOverlay().isEmpty(); }

    Catalog catalog;
    ui::SceneManager scenes{display};
};

TEST_F(DeleteScanwordsTest, DeletesOpenedSeriesExceptTheNewest)
{
    // Keeping six deletes nothing, keeping two removes 2, 3 and 4, and keeping none removes 5 and
    // 6. Series 1 was not opened and stays throughout.
    for (const auto& [count, left] : {std::pair{u"6"_qs, u"123456"_qs}, {u"2"_qs, u"156"_qs}, {u"0"_qs, u"1"_qs}}) {
        keep(count);
        EXPECT_EQ(seriesLeft(), left);
        EXPECT_FALSE(isOpen());
    }
    EXPECT_EQ(nativeUi.toasts, QStringList(3, u"Выпуски удалены"_qs));
    // `COUNT(percent)` skips nulls, so 4 stands for series 3 to 6: their rows outlive the folders.
    EXPECT_EQ(SQLiteHelper::selectInteger(catalog, u"SELECT COUNT(percent) FROM scanword"_qs), 4);
}

TEST_F(DeleteScanwordsTest, DeletesNothingForABadCountOrAPathWithoutAFolderOfItsOwn)
{
    for (const QString& count : {QString(), u"-1"_qs, u"1.5"_qs}) {
        keep(count);
        EXPECT_TRUE(isOpen());
    }
    // Every row gets the same path, and a count of 0 would let all opened series go, so only the
    // form of the path holds the deletion back.
    for (const QString& path : {u"/3/"_qs, u"./3/"_qs, u"../documents/"_qs, u"3"_qs}) {
        catalog.execute(u"UPDATE scanword SET path = ?"_qs, {path});
        keep(u"0"_qs);
    }
    EXPECT_EQ(seriesLeft(), u"123456"_qs);
}

TEST_F(DeleteScanwordsTest, CallsItsListenerUnlessItIsClosedFirst)
{
    int calls = 0;
    const DeleteScanwordsParams params{[&calls] { ++calls; }};
    scenes.showOverlay(routes::deleteScanwords, params);
    // A tap outside the dialog closes it without calling the listener, unlike the cancel button
    // below.
    tap({10, 10});
    wait(1s);
    EXPECT_EQ(calls, 0);

    scenes.showOverlay(routes::deleteScanwords, params);
    tapText(u"последних"_qs);
    wait(1s);
    shot(u"delete-issues"_qs);
    tapText(u"Отмена"_qs);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(seriesLeft(), u"123456"_qs);
}

} // namespace
} // namespace kormela::settings
