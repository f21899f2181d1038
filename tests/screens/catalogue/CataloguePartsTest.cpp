/*
 * Tests the parts of the catalogue screen one by one: the filter for archive entries, the cleaning
 * of comments, series downloads, the countdown tile, the older tile list and the banner. Each part
 * is built on a fake stage and network, so a test decides when a request is answered, fails or
 * reports progress. Several tests let an answer arrive late or not at all, since the parts must
 * keep their state right across a retry, a restart or a closing.
 */
#include "fixtures/TestStage.h"
#include "platform/Zip.h"
#include "screens/catalogue/banner/Banner.h"
#include "screens/catalogue/browser/SeriesDownload.h"
#include "screens/catalogue/comments/CommentsOverlay.h"
#include "screens/catalogue/tiles/ComingSoonItemView.h"
#include "screens/catalogue/tiles/OlderListScanwordsManager.h"
#include "screens/catalogue/tiles/QueueDownload.h"
#include "screens/catalogue/tiles/ScanwordItemView.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace kormela::catalogue {
namespace {

struct CatalogueParts : testing::Test, TestStage {
    Tile& addComingSoon(ui::Group& parent, const QRectF& cell)
    {
        return parent.add<ComingSoonItemView>(cell, http, deployment);
    }
    // The countdown runs to seven days after the file's last change. For 3 seconds left the header
    // therefore says seven days ago plus 3 seconds.
    void startCountdown(Seconds left)
    {
        addComingSoon(root, {8, 8, 104, 104});
        const QDateTime changed = clock.now().toUTC().addDays(-7).addSecs(left.count());
        // HTTP dates use English day and month names, so the C locale is used instead of the
        // system's.
        const QString header = QLocale::c().toString(changed, u"ddd, dd MMM yyyy hh:mm:ss 'GMT'");
        http.answer(VERSION_NAME, HttpResponse{.status = 200, .headers = {{u"last-modified"_qs, header}}});
    }
};

TEST(SeriesArchive, MayNotReplaceTheGamesOwnFiles)
{
    // "Config.JSON" is refused too, because on a file system that ignores case it would overwrite
    // the same file. The same name inside a series folder is harmless to the game's own file and
    // is allowed below.
    for (const char* entry :
         {"config.json", "Config.JSON", "catalog.db", "catalog.db-journal", "logs/1", "1/2/save_v2"})
        EXPECT_FALSE(mayComeFromArchive(QString::fromUtf8(entry))) << entry;
    for (const char* entry : {"series_1", "series_1/2/data.json", "series_1/config.json"})
        EXPECT_TRUE(mayComeFromArchive(QString::fromUtf8(entry))) << entry;
}

TEST(CommentText, KeepsLettersDigitsPunctuationSymbolsAndSpaces)
{
    // Combining accents, joiners, private-use characters and control characters are dropped. The
    // emoji is a surrogate pair in UTF-16, so text has to be judged by whole code points. A single
    // space survives, but a text with nothing left, or empty from the start, becomes ":)".
    const struct {
        QString comment;
        QString shown;
    } cases[] = {
        {u"Цена 5$ + 2 = 7, № 12!"_qs, u"Цена 5$ + 2 = 7, № 12!"_qs},
        {u"ё\u0301ж\u200D\uE000"_qs, u"ёж"_qs},
        {u"😀"_qs, u"😀"_qs},
        {u" "_qs, u" "_qs},
        {u"\n\t"_qs, u":)"_qs},
        {u"\u0301\u200D\uE000"_qs, u":)"_qs},
        {{}, u":)"_qs},
    };
    for (const auto& [comment, shown] : cases)
        EXPECT_EQ(comments::CommentsOverlay::shownText(comment), shown) << qPrintable(comment);
}

TEST_F(CatalogueParts, ACutDownloadIsRetriedAndALateUnpackingDoesNotEndTheNextOne)
{
    // Keeps the callback instead of unpacking, so the test chooses when the unpacking ends. The
    // empty handle it returns cannot cancel that callback, which makes a late end possible.
    struct HeldZip : Zip {
        Handle uncompress(Owner, UnzipRequest request, std::function<void(const UnzipResult&)> onEnded) override
        {
            EXPECT_FALSE(request.isAllowed(CONFIG_NAME));
            finish = std::move(onEnded);
            return {};
        }
        std::function<void(const UnzipResult&)> finish;
    } zip;
    std::vector<double> progress;
    std::vector<SeriesDownload::Outcome> outcomes;
    int unpacked = 0;
    SeriesDownload download(http, zip, files, deployment,
                            {[&](double fraction) { progress.push_back(fraction); },
                             [&](auto outcome) { outcomes.push_back(outcome); }, [&](int id) { unpacked = id; }});

    // A quarter of a known total gives 0.25. After the retry the total is unknown, which gives 0.0
    // instead of a division, and the complete archive gives 1.0.
    download.start({.id = 1, .source = u"1.zip"_qs});
    http.reportProgress(u"1.zip"_qs, {25, 100});
    http.fail();
    download.retry();
    http.reportProgress(u"1.zip"_qs, {25, {}});
    http.answer(u"1.zip"_qs, "zip");
    download.start({.id = 2, .source = u"2.zip"_qs});
    // The first archive finishes unpacking while the second is downloading. Series 1 is reported
    // as unpacked, but no outcome is added, since that would end the download of series 2.
    zip.finish({});

    EXPECT_EQ(progress, (std::vector{0.25, 0.0, 1.0}));
    EXPECT_EQ(outcomes, std::vector{SeriesDownload::Outcome::NetworkError});
    EXPECT_EQ(unpacked, 1);
    download.stop();
    EXPECT_EQ(http.waiting(), QStringList());
}

TEST_F(CatalogueParts, TheCountdownDeclinesItsUnits)
{
    // After one second 1 day, 1 hour, 1 minute and 21 seconds are left. Russian uses the singular
    // for 21 as well as for 1, and the digits are drawn apart, as "2 1".
    startCountdown(25h + 1min + 22s);
    wait(1s);
    for (const QString& text : {u"день"_qs, u"час"_qs, u"минута"_qs, u"секунда"_qs, u"2 1"_qs})
        EXPECT_TRUE(seesText(text)) << qPrintable(text);
}

TEST_F(CatalogueParts, TheCountdownRunsOutIntoAPhrase)
{
    startCountdown(3s);
    wait(2s);
    EXPECT_TRUE(seesText(u"0 1"_qs));
    wait(1s);
    // At zero the digits and units give way to just two texts, the last of them an exclamation.
    ASSERT_EQ(texts().size(), 2);
    EXPECT_TRUE(texts().back().name.endsWith(u'!'));
}

TEST_F(CatalogueParts, TheOlderListHasItsOwnPaddingAndMayKeepItsCrossesHidden)
{
    QueueDownload covers(http);
    int taps = 0;
    auto& list = root.add<older::ListScanwordsManager>(
        TileList::Collaborators{device, files, covers},
        TileList::Options{.listener = [&](const ListTouchEvent& event) { taps += event.type.has_value(); },
                          .scanwordCreator = ScanwordItemView::create,
                          .comingSoonCreator = [&](ui::Group& parent, const QRectF& cell) -> Tile& {
                              return addComingSoon(parent, cell);
                          },
                          .countCols = 3,
                          .frame = {0, 0, 320, 500}},
        older::ListOptions{.paddingLeft = 20, .paddingTop = 5, .disableDeleteMode = true});
    EXPECT_FALSE(list.isShowCommingSoon());

    // The 12 characters of the first name are cut to 9 and three dots. With 20 of the 320 units
    // used for padding, three columns are 100 wide, so x = 120 is where the second one begins.
    list.addScanwords({{{.id = 1, .name = u"Двенадцатый!"_qs, .cover = u"1.png"_qs}, files, deployment},
                       {{.id = 2, .cover = u"2.png"_qs}, files, deployment}});
    EXPECT_EQ(list.getScanwordItems().front()->position(), QPointF(120, 5));
    EXPECT_TRUE(seesText(u"Двенадцат..."_qs));
    // The queue loads one cover at a time, and a 404 must not stop it: the second cover is
    // requested once the first has failed.
    EXPECT_EQ(http.waiting().filter(u"covers/"_qs).size(), 1);
    http.answer(u"1.png"_qs, "Not found", 404);
    EXPECT_EQ(http.waiting().filter(u"2.png"_qs).size(), 1);

    list.setSeriesIsDownload(0);
    // A press this long brings up no crosses here, because the options disable the delete mode.
    hold({160, 50}, 1100ms);
    EXPECT_FALSE(seesImage(u"Images/button_close.png"_qs));
    tap({160, 50});
    // The second tap follows at once and is not reported again. The long press above was not
    // counted either.
    tap({160, 50});
    EXPECT_EQ(taps, 1);
    // The root outlives this function, while the list's listener refers to the local `taps`, so
    // the list has to go first.
    list.removeSelf();
}

TEST_F(CatalogueParts, TheDefaultPictureCarriesTheLinkOfTheLastPromotion)
{
    const QString defaultPicture = u"Images/banner-default.jpg"_qs;
    Banner banner(http, device, deployment);
    const auto show = [&] { banner.show(root, [](BannerStatus) {}, {resource(defaultPicture), u"http://b/"_qs}); };

    show();
    http.answer(u"baner.php?id="_qs, R"({"link": "http://link", "image": "p.png"})");
    tapImage(u"Libs/Images/button_close.png"_qs);
    // Closing the banner also cancels the download of its picture "p.png".
    EXPECT_EQ(http.waiting(), QStringList());

    show();
    // The new request fails, so the default picture is shown. It opens the link remembered from
    // the first answer, although that promotion's own picture never arrived.
    http.fail();
    tapImage(defaultPicture);
    EXPECT_EQ(device.openedUrls, QStringList{u"http://link"_qs});
    // The percentage is rounded down: 0.999 shows 99%, and 100% is kept for a finished load.
    banner.setProgress(0.999);
    EXPECT_TRUE(seesText(u"99%"_qs));
}

} // namespace
} // namespace kormela::catalogue
