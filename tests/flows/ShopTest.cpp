#include "fixtures/HintEconomy.h"
#include "kit/routes/CatalogueRoutes.h"
#include "kit/routes/PuzzleRoutes.h"
#include "kit/routes/ShopRoutes.h"
#include "kit/routes/SocialRoutes.h"

#include <algorithm>

namespace kormela {
namespace {

const QString BUY = u"Купить"_qs;
// Spelt with Cyrillic letters. The no-connection alert and the tutorial windows are tapped by a
// Latin "OK", which looks the same but is a different string.
const QString OK = u"ОК"_qs;
const QString REMOVE_ADS = u"Убрать\nрекламу"_qs;
const QString VIDEO = u"Получить подсказку за видео"_qs;
const QString COOLDOWN = u"Следующее видео через:"_qs;
const QString SALE_LINE = u"До конца скидки осталось:"_qs;
const QString CONNECTED = u"Есть подключение к интернету! Теперь Вы можете сделать покупку подсказок."_qs;
const QString BACK = u"Images/back-default.png"_qs;

struct Shop : HintEconomy {
    Shop() { keepTheWheelAway(); }

    void open()
    {
        game.services().navigator.gotoScene(routes::shop);
        game->wait(100ms);
    }
    void failInStandIn(const QString& service, const QString& operation)
    {
        game.files().saveToFile({service + u".json"_qs, Folder::ApplicationSupport},
                                json::encode(QJsonObject{{u"fail"_qs, QJsonArray{operation}}}));
    }
    /// A sale of 30 % for an hour and a half more, of which the start-up knew nothing.
    void announceSale()
    {
        // The format drops the seconds, so the sale can end up to 59 seconds sooner than 90
        // minutes from now: announced at 12:00:40, it runs from 10:30 to 13:30.
        const auto moment = [this](int minutes) {
            return game->clock().now().addSecs(minutes * 60).toString(u"dd.MM.yyyy HH:mm"_qs);
        };
        const QJsonObject sale{{u"start"_qs, moment(-90)}, {u"finish"_qs, moment(90)}, {u"discount"_qs, 30}};
        game.files().saveToFile({SCANWORD_SALE_NAME}, json::encode(QJsonObject{{u"list"_qs, QJsonArray{sale}}}));
    }
    void watchVideo()
    {
        tap(VIDEO);
        tap(u"Да"_qs);
        game->wait(4s);
    }
    int countedPurchases()
    {
        return game.server->query("SELECT transactions_count AS n FROM accounts").at(0)[u"n"].toInt();
    }
};

TEST_F(Shop, EachProductIsGrantedOnceAndAFailedPurchaseGrantsNothing)
{
    start();
    game.services().panels._slidemenu->show();
    game->wait(1s);
    tap(u"Магазин"_qs);
    game->wait(500ms);
    game.shot(u"shop"_qs);
    game->drag({160, 190}, {160, 240});
    game->drag({100, 210}, {200, 210});
    EXPECT_FALSE(game->alert()) << "a drag buys nothing";
    for (const QString& outcome : {u"Сбой оплаты"_qs, u"Отмена"_qs}) {
        tap(u"50"_qs);
        tap(outcome);
        EXPECT_FALSE(game->alert());
        EXPECT_EQ(savedHints(), 20);
    }

    int balance = 20;
    for (const int pack : {50, 180, 250}) {
        // A number can stand on the screen twice: after the packs of 50 and 180 the balance is 20
        // + 50 + 180 = 250, the same text as the next pack. The picture names the pack alone.
        tapImage(u"Images/hints_%1.png"_qs.arg(pack));
        tap(BUY);
        EXPECT_EQ(alertText(), u"Вы купили %1 подсказок."_qs.arg(pack));
        tap(OK);
        balance += pack;
        EXPECT_EQ(savedHints(), balance);
        EXPECT_TRUE(game->seesText(QString::number(balance)));
    }
    tap(REMOVE_ADS);
    tap(BUY);
    EXPECT_EQ(alertText(), u"Вы убрали рекламу."_qs);
    tap(OK);
    EXPECT_EQ(game->overlay(), QString()) << "a player with an account is not asked to sign in";
    // Three of the four transactions are hint packs, logged with "sidebar" because the shop was
    // entered from the side menu. The removal of ads is the fourth on the server.
    EXPECT_EQ(logged(u"buy_hint"_qs).filter(u"sidebar"_qs).size(), 3);
    EXPECT_EQ(countedPurchases(), 4);
    tapImage(BACK);
    EXPECT_EQ(game->scene(), routes::home);

    start();
    open();
    game.shot(u"shop-without-ads"_qs);
    EXPECT_TRUE(game->seesText(u"500"_qs));
    tap(REMOVE_ADS);
    EXPECT_FALSE(game->alert());
}

TEST_F(Shop, WithoutAnAccountAPurchaseRecommendsSigningInExceptOnIos)
{
    failInStandIn(u"game-services"_qs, u"login"_qs);
    for (const PlatformKind platform : {PlatformKind::Android, PlatformKind::Ios}) {
        game.options.platform = platform;
        start();
        open();
        tap(u"50"_qs);
        EXPECT_EQ(game->overlay() == routes::recommendedAuthorize, platform == PlatformKind::Android);
    }
}

TEST_F(Shop, ASaleThatBeginsAndEndsWhileTheGameRunsShowsOnAndroidOnly)
{
    start();
    announceSale();
    open();
    game.shot(u"shop-sale"_qs);
    // The reduced prices are whole numbers: 59 less 30 % is 41.3, shown as 41, and 179 less 30 %
    // is 125.3, shown as 125. The full prices stay visible as well.
    for (const QString& text : {SALE_LINE, u"01"_qs, u"41"_qs, u"59"_qs, u"125"_qs, u"179"_qs, u"30%"_qs})
        EXPECT_TRUE(game->seesText(text)) << text.toStdString();
    tapImage(u"Images/hints_50.png"_qs);
    EXPECT_TRUE(alertText().contains(u"41 руб."));
    tap(BUY);
    tap(OK);
    EXPECT_EQ(savedHints(), 70);

    // Two hours carry the clock past the finish of the sale, and the full price has to return
    // without a restart.
    game->wait(2h);
    open();
    EXPECT_TRUE(game->seesText(u"179"_qs));
    EXPECT_FALSE(game->seesText(SALE_LINE) || game->seesText(u"125"_qs));

    game.options.platform = PlatformKind::Ios;
    start();
    announceSale();
    open();
    EXPECT_TRUE(game->seesText(u"179"_qs) && game->seesText(u"RUB"_qs));
    EXPECT_FALSE(game->seesText(SALE_LINE) || game->seesText(u"30%"_qs));
}

TEST_F(Shop, BrokenFilesRaiseNoError)
{
    for (const PlatformKind platform : {PlatformKind::Android, PlatformKind::Simulator}) {
        game.options.platform = platform;
        start();
        // The same content goes into the sale file and the shop cache, and the shop is then
        // entered anew without a restart, so it has to cope with both being broken at once.
        for (const char* content : {"{\"list\":[", "[1,null,{\"productIdentifier\":[]}]", "{\"list\":[7,{}]}", ""}) {
            game.files().saveToFile({SCANWORD_SALE_NAME}, content);
            game.files().saveToFile({SHOP_CACHE_NAME}, content);
            open();
            EXPECT_FALSE(game->alert() || game->seesText(SALE_LINE) || game->seesText(u"Загрузка"_qs)) << content;
            EXPECT_TRUE(game->seesText(VIDEO)) << content;
            // Where there is a store, it mends the cache.
            EXPECT_EQ(game->seesText(REMOVE_ADS), platform == PlatformKind::Android) << content;
        }
    }
}

TEST_F(Shop, OnlyAVideoWatchedToItsEndGivesAHintAndStartsTheWait)
{
    start();
    open();
    tap(VIDEO);
    tap(u"Да"_qs);
    // Closed before its end, the video must not pay later either, hence a wait longer than the
    // four seconds watchVideo() allows for a full one.
    tap(u"Закрыть"_qs);
    game->wait(5s);
    EXPECT_EQ(savedHints(), 20);

    watchVideo();
    EXPECT_EQ(savedHints(), 21);
    EXPECT_TRUE(game->seesText(u"21"_qs) && game->seesText(u"30:00"_qs));
    EXPECT_TRUE(game->takeToasts().contains(u"+1 подсказка"_qs));
    EXPECT_EQ(logged(u"reward_video"_qs).size(), 1);

    failInStandIn(u"ads"_qs, u"load"_qs);
    // The pause is 30 minutes, or 1800 seconds. Starting again 1780 seconds later leaves at most
    // 20 of them, so the countdown is still there for the first tap and gone after wait(20s).
    game.now = game->clock().now().addSecs(1780);
    start();
    open();
    game.shot(u"shop-cooldown"_qs);
    tap(COOLDOWN);
    EXPECT_FALSE(game->alert());
    game->wait(20s);
    watchVideo();
    EXPECT_EQ(alertText(), u"К сожалению, видео временно недоступно. Попробуйте позже"_qs);
    EXPECT_EQ(savedHints(), 21);
}

TEST_F(Shop, APurchaseTriedOfflineIsFollowedUpWhenTheConnectionReturns)
{
    start();
    const Deployment online = game.deployment();
    const auto buyOffline = [this] {
        start();
        open();
        tap(VIDEO);
        EXPECT_EQ(alertText(), u"Отсутствует соединение с интеренетом"_qs);
        tap(u"OK"_qs);
        tap(u"50"_qs);
        while (const auto alert = game->alert())
            tap(alert->buttons.last());
    };

    // An empty probe address makes the game take itself for offline, while the untouched watcher
    // can still notice the connection and bring up the popup.
    game.deployment().PROBE_ADDRESS.clear();
    buyOffline();
    ASSERT_TRUE(game.waitUntil([this] { return game->seesText(CONNECTED); }));
    game->wait(1s);
    tap(CONNECTED);
    EXPECT_TRUE(game->seesText(REMOVE_ADS)) << "the shop is entered from the shop";
    EXPECT_FALSE(game->seesText(CONNECTED));

    // Now the watcher has an address that gives no sign of a connection, so the popup must stay
    // away.
    game.deployment().WATCHER_URL = u"http://127.0.0.1:1/"_qs;
    buyOffline();
    game->wait(31s);
    EXPECT_FALSE(game->seesText(CONNECTED));

    game.deployment() = online;
    start();
    // Nothing is bought offline in this run. The popup comes from the attempt before the restart,
    // so that attempt has to be remembered across starts.
    game->wait(29s);
    game.shot(u"connection-popup"_qs);
    tap(CONNECTED);
    tap(u"50"_qs);
    tap(BUY);
    EXPECT_EQ(logged(u"buy_hint"_qs).filter(u"popup_without_network"_qs).size(), 1);
}

TEST_F(Shop, AfterTheRemovalOfAdsThePuzzleShowsNone)
{
    const QString banner = u"Имитация рекламы: баннер"_qs;
    // Restarts the game before opening the tile, so the second call also proves that the removal
    // of ads outlasts a restart.
    const auto tileBringsAnAd = [this] {
        start();
        tap(u"Сова"_qs);
        game->wait(500ms);
        EXPECT_EQ(game->scene(), routes::SceneGrid);
        return game->seesText(u"Имитация рекламы"_qs);
    };
    ASSERT_TRUE(tileBringsAnAd());
    tap(u"Закрыть"_qs);
    EXPECT_TRUE(game->seesText(banner));
    tapImage(u"Images/cart-default.png"_qs);
    EXPECT_FALSE(game->seesText(banner));
    tap(REMOVE_ADS);
    tap(BUY);
    tap(OK);
    tapImage(BACK);
    ASSERT_EQ(game->scene(), routes::SceneGrid);
    game->send(SystemEvent::ApplicationResume);
    game->wait(5s);
    EXPECT_FALSE(game->seesText(banner));
    EXPECT_FALSE(tileBringsAnAd() || game->seesText(banner));
}

/// One hint is spent on the first letter, and then there are none.
struct OutOfHints : Shop {
    void play(bool isTutorialDue)
    {
        // A howToBuy of 1 makes the tutorial due, 0 leaves quick buy as the answer to an empty
        // balance. The one hint is gone by the end of play(), so the next askForHint() meets a
        // balance of zero.
        game.configure({{u"hints"_qs, QJsonObject{{u"count"_qs, 1}}}, {u"howToBuy"_qs, isTutorialDue ? 1 : 0}});
        start();
        game.open(PUZZLE_7_BY_9_WITH_PICTURE);
        game.solve(*game.clues().back());
        game.toggleHintMode();
        askForHint();
    }
    void askForHint()
    {
        // Taken before the tap, so expectPuzzleWith() can compare with it only if that tap
        // revealed nothing, that is, if the balance was zero. After a paid hint another
        // askForHint() has to come first.
        progress = game.entered();
        const std::vector<const Letter*> letters = game.letters();
        game.tap(**std::ranges::find_if_not(letters, &Letter::isLock));
        game->wait(700ms);
    }
    void expectPuzzleWith(int hints)
    {
        game->wait(700ms);
        ASSERT_EQ(game->scene(), routes::SceneGrid);
        EXPECT_EQ(game->overlay(), QString());
        EXPECT_EQ(game.entered(), progress);
        EXPECT_TRUE(game->seesText(QString::number(hints)));
        EXPECT_EQ(savedHints(), hints);
    }

    QString progress;
};

TEST_F(OutOfHints, TheTutorialStaysDueUntilItsFreePackIsTakenAndThenQuickBuyComes)
{
    play(true);
    askForHint();
    ASSERT_EQ(game->overlay(), routes::howToBuy1);
    game.shot(u"how-to-buy-1"_qs);
    tapImage(u"Images/button_close_popup.png"_qs);
    expectPuzzleWith(0);

    askForHint();
    tap(u"OK"_qs);
    tapImage(BACK);
    expectPuzzleWith(0);

    // The trip to the shop leaves hint mode off, unlike closing the popup, so it is switched on
    // again here.
    game.toggleHintMode();
    askForHint();
    tap(u"OK"_qs);
    game.shot(u"shop-tutorial"_qs);
    // These taps must do nothing while the tutorial runs. The pack of 50 does respond, and as it
    // is free the server counts no purchase below.
    for (const QString& shaded : {VIDEO, REMOVE_ADS, u"250"_qs})
        tap(shaded);
    EXPECT_FALSE(game->alert());
    tap(u"50"_qs);
    ASSERT_EQ(game->overlay(), routes::howToBuy2);
    game.shot(u"how-to-buy-2"_qs);
    tap(u"OK"_qs);
    expectPuzzleWith(50);
    EXPECT_EQ(countedPurchases(), 0);

    start();
    game.open(PUZZLE_7_BY_9_WITH_PICTURE);
    game.services().config.addHints(-50);
    game.toggleHintMode();
    askForHint();
    EXPECT_EQ(game->overlay(), routes::quickBuy);
}

TEST_F(OutOfHints, EveryWayOutOfQuickBuyEndsOnThePuzzleWithTheRightBalance)
{
    play(false);
    askForHint();
    game.shot(u"quick-buy"_qs);
    tap(u"НЕТ"_qs);
    expectPuzzleWith(0);

    askForHint();
    game->back();
    expectPuzzleWith(0);

    askForHint();
    tap(VIDEO);
    tap(u"Да"_qs);
    tap(u"Закрыть"_qs);
    EXPECT_EQ(game->overlay(), routes::quickBuy) << "a video closed early gives nothing";
    watchVideo();
    expectPuzzleWith(1);

    // The first request spends the hint from the video, 1 - 1 = 0; the second finds nothing left
    // and opens quick buy, now with the countdown.
    askForHint();
    askForHint();
    game.shot(u"quick-buy-cooldown"_qs);
    tap(COOLDOWN);
    EXPECT_FALSE(game->alert());
    tap(u"ДА"_qs);
    tap(u"Отмена"_qs);
    expectPuzzleWith(0);

    announceSale();
    askForHint();
    tap(u"ДА"_qs);
    EXPECT_TRUE(alertText().contains(u"41 руб."));
    tap(BUY);
    tap(OK);
    expectPuzzleWith(50);
    EXPECT_EQ(logged(u"buy_hint"_qs).filter(u"quick_buy"_qs).size(), 1);
}

TEST_F(Shop, FifteenVideosEndTheOfferHereAndInQuickBuy)
{
    // Fifteen rewards are written into the configuration, which spares the test the videos and the
    // pauses between them.
    game.configure({{u"hints"_qs, QJsonObject{{u"reward"_qs, 15}}}});
    start();
    open();
    tap(VIDEO);
    EXPECT_EQ(alertText(), u"К сожалению, видео временно недоступно. Попробуйте позже"_qs);
    tap(u"Ок"_qs);
    game.services().navigator.showOverlay(routes::quickBuy, {.scene = routes::shop});
    tap(VIDEO);
    EXPECT_EQ(alertText(), u"Просмотр видео будет доступен позже"_qs);
}

} // namespace
} // namespace kormela
