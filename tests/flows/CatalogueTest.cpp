/*
 * Drives the puzzle catalogue as a player would, through paging, filters, downloads, deletion,
 * popups and comments, and also when the server or the disk fails. CatalogueFlow holds the game
 * and finds tiles among the objects shown on the stage, so a tap goes where the tile really is.
 * Settings and server addresses are changed before a start, database rows while the game runs.
 * ArchiveLine serves one archive and can stop partway through it.
 */
#include "app/Services.h"
#include "engine/Stage.h"
#include "engine/display/Shapes.h"
#include "fixtures/Game.h"
#include "kit/PopupMessage.h"
#include "kit/routes/CatalogueRoutes.h"
#include "kit/routes/PuzzleRoutes.h"
#include "kit/routes/ShopRoutes.h"
#include "platform/FileSystem.h"
#include "platform/Preferences.h"
#include "screens/catalogue/tiles/TileList.h"
#include "screens/shop/ConnectionPopup.h"
#include "support/FullDisk.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace kormela {
namespace {

// The cross for deleting and the comments overlay use this picture; the download banner has one of
// the same name under Libs/.
const QString CROSS = u"Images/button_close.png"_qs;

struct CatalogueFlow : testing::Test {
    /// Both tutorials and the delete tip have been seen, and the wheel is never due.
    CatalogueFlow()
    {
        game.configure({{u"tutorial"_qs, 2}, {u"removeHint"_qs, 1}});
        Preferences(game.files()).save(u"lastShowWheel"_qs, game.now.addYears(10).toSecsSinceEpoch());
    }

    void start()
    {
        game.start();
        game->wait(1s);
    }
    // The list itself is found as the parent of a shown part. The reference belongs to that list,
    // so it is good only until the next screen or restart; ask again after either.
    const std::vector<catalogue::PuzzleTile*>& tiles()
    {
        const catalogue::TileList* list = nullptr;
        game->stage().forEachShown([&](const ui::DisplayObject& object, const QRectF&) {
            if (!list)
                list = dynamic_cast<const catalogue::TileList*>(object.parent());
        });
        if (!list)
            throw Error(u"no tile list is shown"_qs);
        return list->getScanwordItems();
    }
    /// Scrolls until that puzzle's tile is in view, and answers its middle.
    QPointF findTile(int id)
    {
        for (int turn = 0; turn < 20; ++turn) {
            std::optional<QPointF> found;
            // Only a part about as high as the tile's face counts, as the middle of a smaller part
            // would not be the tile's.
            game->stage().forEachShown([&](const ui::DisplayObject& part, const QRectF& box) {
                const auto* tile = dynamic_cast<const catalogue::PuzzleTile*>(part.parent());
                if (tile && tile->id() == id && box.height() >= tile->face().height() - 1)
                    found = box.center();
            });
            if (found)
                return *found;
            // The first turn goes back to the top, and the later ones down by 4 each. Looking
            // comes before turning, so a tile already in view leaves the list where it is.
            game->turnWheel({20, 400}, turn == 0 ? 1000 : -4);
            game->wait(200ms);
        }
        throw Error(u"no tile shows the puzzle %1"_qs.arg(id));
    }
    /// By touches, downloading the series when need be.
    void openPuzzle(int id)
    {
        game->tap(findTile(id));
        game->wait(200ms);
        if (game->seesText(u"Далее"_qs))
            game->tapText(u"Далее"_qs);
        ASSERT_TRUE(game.waitUntil([this] { return game->scene() == routes::SceneGrid; }, 5s));
    }
    void closeBanner() { game->tapImage(u"Libs/Images/button_close.png"_qs); }
    /// From the next launch on, the content server is at that port.
    void moveContentServer(int port) { game.deployment().SERVER_PATH = u"http://127.0.0.1:%1/"_qs.arg(port); }
    void choose(const QString& filter)
    {
        game->tapImage(u"Images/filter-default.png"_qs);
        game->wait(400ms);
        game->tapText(filter);
        game->wait(1s);
    }
    bool comesTo(const QString& text)
    {
        return game.waitUntil([&] { return game->seesText(text); }, 5s);
    }
    QString nextAlert()
    {
        // When no alert comes in 5 seconds, value() throws and the test fails. The first button is
        // tapped so that the alert does not cover what follows.
        game.waitUntil([&] { return game->alert().has_value(); }, 5s);
        const Alert alert = game->alert().value();
        game->tapText(alert.buttons.first());
        return alert.text;
    }
    void sql(const char* statement) { game.services().catalog.execute(QString::fromUtf8(statement)); }

    Game game;
};

TEST_F(CatalogueFlow, PagesByDragInertiaAndWheelAndKeepsItsPlace)
{
    game.installPuzzles();
    // A long drag, a shorter one that relies on inertia, and the wheel. Each begins from a fresh
    // start, where the list has 29 tiles again, and has to bring it to 44.
    const std::function<void()> ways[]{[&] {
                                           game->drag({160, 560}, {160, 60}, 200ms);
                                       },
                                       [&] {
                                           game->drag({160, 500}, {160, 200});
                                       },
                                       [&] {
                                           game->turnWheel({160, 300}, -20);
                                       }};
    for (const auto& scroll : ways) {
        start();
        ASSERT_EQ(tiles().size(), 29);
        scroll();
        game->wait(1s);
        EXPECT_EQ(tiles().size(), 44);
    }

    // findTile() does not scroll for a tile in view, so the same point at the end shows that the
    // place was kept as well as the pages.
    const QPointF place = findTile(3);
    openPuzzle(3);
    game->wait(2s);
    game.services().navigator.gotoScene(routes::home);
    EXPECT_EQ(tiles().size(), 44);
    EXPECT_EQ(findTile(3), place);
}

TEST_F(CatalogueFlow, FiltersByProgressAndRemembersTheChoice)
{
    start();
    // CASE without ELSE gives the puzzles it does not name NULL. Puzzle 41 has 0 instead, and must
    // not pass for begun either: that filter expects 43 alone.
    sql("UPDATE scanword SET percent = CASE id WHEN 44 THEN 100 WHEN 43 THEN 57 WHEN 41 THEN 0 END");
    struct Case {
        QString label;
        std::size_t count;
        int first;
    };
    // The solved puzzles come last, because the restart below has to remember that choice and its
    // single tile. Nothing was downloaded, so the filter without deleted puzzles finds none.
    for (const auto& [label, count, first] : {Case{u"Новое"_qs, 30, 42},
                                              {u"Начатое"_qs, 1, 43},
                                              {u"Начатое и новое"_qs, 30, 43},
                                              {u"Без удалённых"_qs, 0, 0},
                                              {u"Все"_qs, 30, 44},
                                              {u"Разгадано"_qs, 1, 44}}) {
        choose(label);
        ASSERT_EQ(tiles().size(), count) << qPrintable(label);
        EXPECT_EQ(count > 0 ? tiles().front()->id() : 0, first) << qPrintable(label);
    }
    start();
    EXPECT_EQ(tiles().size(), 1);
}

TEST_F(CatalogueFlow, ALongPressOffersToDelete)
{
    game.installPuzzles();
    start();
    game->hold(findTile(44), 1100ms);
    game->wait(1s);
    // The puzzle must not open when the finger is lifted after the long press.
    EXPECT_EQ(game->scene(), routes::home);

    // The cross is up and to the right of the tile's middle.
    game->tap(findTile(44) + QPointF(31, -31));
    EXPECT_EQ(game->takeToasts().last(), u"Сканворд удалён"_qs);
    EXPECT_EQ(game.files().listFiles({u"series_4/44/"_qs}), QStringList());
    EXPECT_FALSE(tiles()[0]->isDownload());
    EXPECT_TRUE(game->seesImage(CROSS));

    // With the crosses showing, a tap on another tile only puts them away.
    game->tap(findTile(43));
    game->wait(1s);
    EXPECT_FALSE(game->seesImage(CROSS));
    EXPECT_EQ(game->scene(), routes::home);
    openPuzzle(44);
}

TEST_F(CatalogueFlow, AFailedDownloadSaysWhyAndCanBeRetried)
{
    start();
    // Three ways to fail: series 3 names an archive that the server lacks, series 2 a file that is
    // no archive, and series 1 is missing altogether. Puzzles 33, 22 and 1 try them in turn.
    sql("UPDATE series SET source = CASE id WHEN 3 THEN 'missing.zip' WHEN 2 THEN 'version' ELSE source END");
    sql("DELETE FROM series WHERE id = 1");

    {
        // Lasts only to the end of the block, so that the retry after it has room to store the
        // archive.
        const FullDisk disk(1000);
        game->tap(findTile(44));
        ASSERT_TRUE(comesTo(u"Проверьте подключение в Интернет"_qs));
    }
    EXPECT_FALSE(tiles().front()->isDownload());
    game->tapText(u"Повторить"_qs);
    ASSERT_TRUE(comesTo(u"Далее"_qs));
    game->wait(400ms);
    closeBanner();
    // The archive holds a whole series, so one download marks all 11 of its puzzles, 34 to 44.
    EXPECT_EQ(std::ranges::count_if(tiles(), [](const auto* tile) { return tile->isDownload(); }), 11);

    game->tap(findTile(33));
    EXPECT_TRUE(comesTo(u"Повторить"_qs));
    closeBanner();
    game->tap(findTile(22));
    EXPECT_EQ(nextAlert(), u"Не удаётся распаковать архив."_qs);
    closeBanner();
    game->tap(findTile(1));
    EXPECT_TRUE(nextAlert().startsWith(u"Этот сканворд исчез"));
}

/// A content server that has only the archive of series 4, and sends no more of it than `sent`.
struct ArchiveLine {
    ArchiveLine()
    {
        QFile archive(LocalServer::builtContentFolder() + u"/scanword/series_4.zip"_qs);
        EXPECT_TRUE(archive.open(QIODevice::ReadOnly));
        whole = archive.readAll();
        EXPECT_TRUE(line.listen(QHostAddress::LocalHost));
        QObject::connect(&line, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = line.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                const bool isArchive = socket->readAll().contains(".zip");
                // The length announced is that of the whole archive even when less is sent; this
                // is how a receiver can tell that the rest is missing. `sent` is read at each
                // request, so a test can change it before a retry.
                if (isArchive)
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(whole.size()) +
                                  "\r\n\r\n" + sent);
                else
                    socket->write("HTTP/1.1 404 Not Found\r\nConnection: close\r\n\r\nNo such file");
                // Closing still delivers what was written, so the cut falls where `sent` ends.
                if (!isArchive || !isHeld)
                    socket->disconnectFromHost();
            });
        });
    }
    int port() const { return line.serverPort(); }

    QByteArray whole;
    QByteArray sent;
    /// Keeps the connection of a cut archive open, so that its download waits for the rest.
    bool isHeld = false;
    // Declared last and so destroyed first, while the bytes its handlers use still exist.
    QTcpServer line;
};

TEST_F(CatalogueFlow, ADownloadCutOffMidwayIsRetried)
{
    ArchiveLine archive;
    archive.sent = archive.whole.first(archive.whole.size() / 2);
    start();
    // The first start, with the ordinary server, has filled the catalogue; without the cached
    // covers the next one asks ArchiveLine for them and gets its 404 page.
    game.stop();
    game.files().deleteDir({u"covers"_qs, Folder::Caches});
    moveContentServer(archive.port());
    start();
    EXPECT_EQ(game.files().listFiles({u"covers"_qs, Folder::Caches}), QStringList()) << "an error page is no cover";

    game->tap(findTile(44));
    ASSERT_TRUE(comesTo(u"Проверьте подключение в Интернет"_qs));
    // The half archive must be gone, or the retry could take it for a finished one.
    EXPECT_FALSE(game.files().fileIsExists({u"series_4.zip"_qs, Folder::Temporary}));
    archive.sent = archive.whole;
    game->tapText(u"Повторить"_qs);
    ASSERT_TRUE(comesTo(u"Далее"_qs));
    game->tapText(u"Далее"_qs);
    EXPECT_TRUE(game.waitUntil([&] { return game->scene() == routes::SceneGrid; }, 5s));
    // The game outlives this test's archive server, so it stops while the server is still there.
    game.stop();
}

TEST_F(CatalogueFlow, ADownloadLeftForAnotherScreenTakesItsDialogWithIt)
{
    ArchiveLine archive;
    archive.sent = archive.whole.first(archive.whole.size() / 3);
    // Neither finished nor broken off, the download keeps its dialog open until the player leaves.
    archive.isHeld = true;
    start();
    game.stop();
    moveContentServer(archive.port());
    start();

    game->tap(findTile(44));
    ASSERT_TRUE(comesTo(u"Загрузка..."_qs));
    game->drag({3, 300}, {250, 300}, 100ms);
    game->wait(1s);
    game->tapText(u"Магазин"_qs);
    ASSERT_TRUE(game.waitUntil([&] { return game->scene() == routes::shop; }));
    game->back();
    ASSERT_TRUE(game.waitUntil([&] { return game->scene() == routes::home; }));
    game->wait(1s);
    EXPECT_FALSE(game->seesText(u"Загрузка..."_qs)) << "the download has stopped, and its dialog would wait for ever";
    game->tap(findTile(44));
    EXPECT_TRUE(comesTo(u"Загрузка..."_qs));
    game.stop();
}

TEST_F(CatalogueFlow, ASecondStartWithoutAnyServerPlaysWhatWasDownloaded)
{
    start();
    openPuzzle(44);
    game.stop();
    game.server.reset();

    start();
    EXPECT_TRUE(game->seesImage(u"covers/43.png"_qs));
    // Series 3 was not downloaded, unlike series 4, which came whole with puzzle 44, so 43 opens
    // without a server.
    game->tap(findTile(33));
    EXPECT_TRUE(comesTo(u"Повторить"_qs));
    closeBanner();
    openPuzzle(43);
    game->wait(2s);
    EXPECT_FALSE(game->alert());
    EXPECT_TRUE(game->seesImage(u"Images/hint-default.png"_qs));
}

TEST_F(CatalogueFlow, PopupsStandOneAboveTheOther)
{
    game.now = QDateTime(QDate(2024, 3, 8), QTime(12, 0));
    game.configure({{u"removeHint"_qs, 0}});
    start();
    std::vector<PopupMessage*> popups;
    const auto findPopups = [&] {
        popups.clear();
        game->stage().forEachShown([&](const ui::DisplayObject& part, const QRectF&) {
            // Several shown parts may have the same popup as parent; comparing with its window
            // counts it once.
            if (auto* popup = dynamic_cast<PopupMessage*>(part.parent()); popup && &part == &popup->window())
                popups.push_back(popup);
        });
        return popups.size();
    };
    ASSERT_EQ(findPopups(), 2);
    shop::showConnectionPopup(*popups.front()->parent(), game.services().device.info(), game.services().navigator);
    game->wait(1s);
    game.shot(u"popups"_qs);
    ASSERT_EQ(findPopups(), 3);
    for (const int index : {1, 2})
        EXPECT_GT(popups[index]->bounds().top(), popups[index - 1]->bounds().bottom());

    popups.back()->removeSelf();
    game->tapImage(u"Images/button_close_popup.png"_qs);
    EXPECT_TRUE(game.services().config.getRemoveHint());
    game->tapText(u"СКИДКИ"_qs);
    EXPECT_EQ(game->scene(), routes::shop);
}

TEST_F(CatalogueFlow, AnEmptyCatalogueHasAShorterTutorial)
{
    start();
    sql("DELETE FROM scanword");
    game.stop();
    game.configure({{u"tutorial"_qs, 0}});
    start();
    EXPECT_TRUE(tiles().empty());
    EXPECT_TRUE(game->seesText(u"Фильтр: Все, Новое, Начатое, Разгадано, Без удаленных"_qs));
}

TEST_F(CatalogueFlow, TheSeriesListLeadsToEachSeriesAndItsPuzzles)
{
    start();
    game.services().navigator.gotoScene(routes::series);
    game->tapText(u"Большой город"_qs);
    game->wait(1s);
    // Tiles run from the highest id down, so the series with puzzles 1 to 11 begins with 11.
    EXPECT_EQ(tiles().front()->id(), 11);
    game->back();
    game->wait(1s);
    game->tapText(u"У самого моря"_qs);
    game->wait(1s);
    EXPECT_EQ(tiles().size(), 11);
    openPuzzle(33);
}

TEST_F(CatalogueFlow, CommentsComeFromTheServer)
{
    start();
    ui::Navigator& navigator = game.services().navigator;
    // Without a puzzle to show comments for, the overlay does not open.
    navigator.showOverlay(routes::comments);
    EXPECT_EQ(game->overlay(), QString());
    navigator.showOverlay(routes::comments, CommentsParams{5});
    EXPECT_EQ(nextAlert(), u"Нет коментариев"_qs);

    game.services().accountSignIn.signIn();
    ASSERT_TRUE(game.waitUntil([&] { return game.services().user.hasCredentials(); }));
    game->wait(3s);
    game.services().apiServer.sendComment(5, u"Хороший сканворд, только про кита было трудно догадаться!"_qs);
    game->wait(5s);
    // The one comment sent becomes the source of two more, an emoji and a line break with a tab.
    // The blank one is expected as a smiley.
    game.server->query("INSERT INTO comments (user_id, scanword_id, comment) "
                       "SELECT user_id, 5, '😀' FROM comments UNION ALL SELECT user_id, 5, char(10, 9) FROM comments");
    navigator.showOverlay(routes::comments, CommentsParams{5});
    EXPECT_TRUE(comesTo(u":)"_qs));
    EXPECT_TRUE(game->seesText(u"😀"_qs));
    EXPECT_TRUE(game->seesText(u"Хороший сканворд, только про кита было трудно догадаться!"_qs));
    game.shot(u"comments"_qs);
    game->tapImage(CROSS);
    game->wait(400ms);
    EXPECT_EQ(game->overlay(), QString());
}

struct CatalogueScreens : CatalogueFlow, testing::WithParamInterface<QSize> {
    void shot(const QString& name)
    {
        game->wait(500ms);
        game.shot(u"catalogue-%1-%2"_qs.arg(GetParam().width()).arg(name));
    }
};

TEST_P(CatalogueScreens, EveryStateCanBeReachedByTouch)
{
    game.options.screen = GetParam();
    start();
    sql("UPDATE scanword SET percent = CASE id WHEN 44 THEN 100 WHEN 43 THEN 57 WHEN 41 THEN 0 WHEN 40 THEN 5 END");
    game->tapImage(u"Images/filter-default.png"_qs);
    shot(u"filter"_qs);
    game->tapText(u"Все"_qs);
    game->wait(1s);
    EXPECT_TRUE(game->seesText(u"57%"_qs));
    game->tap(findTile(44));
    shot(u"banner"_qs);
    closeBanner();
    shot(u"tiles"_qs);
    game->hold(findTile(44), 1100ms);
    shot(u"delete"_qs);
    EXPECT_TRUE(game->seesImage(CROSS));
    game.services().navigator.gotoScene(routes::series);
    shot(u"series"_qs);
    game->tapText(u"Лесная опушка"_qs);
    game->wait(500ms);
    shot(u"content"_qs);
    EXPECT_EQ(game->scene(), routes::content);
}

// Names must differ within the suite, so each size needs its own width.
INSTANTIATE_TEST_SUITE_P(Screens, CatalogueScreens,
                         testing::Values(QSize(640, 1138), QSize(1080, 2340), QSize(1536, 2048)),
                         [](const auto& screen) { return std::to_string(screen.param.width()); });

} // namespace
} // namespace kormela
