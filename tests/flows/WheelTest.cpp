/*
 * Plays the wheel of fortune through its overlay: spinning, collecting, closing and being offered
 * again on another day. The prize follows from the clock, so a test that needs a certain prize
 * first waits for a fitting second. A spin is over by 6100 ms after it starts, and the hints are
 * credited on collecting, not on stopping. Days pass by setting game.now and calling start()
 * again, while saved data carries over between starts.
 */
#include "fixtures/HintEconomy.h"
#include "kit/routes/ShopRoutes.h"

#include <QRandomGenerator>

#include <algorithm>

namespace kormela {
namespace {

const QString SPIN = u"КРУТИТЬ!"_qs;
const QString COLLECT = u"ЗАБРАТЬ!"_qs;
const QString CLOSE_ICON = u"Images/button_close.png"_qs;
const QString RATE_QUESTION = u"Понравилось ли Вам приложение?"_qs;
// Lies 22 units below the point where numberOnTop() looks for the number, so a touch here lands on
// the winning sector.
constexpr QPointF TOP_SECTOR{160, 190};

struct Wheel : HintEconomy {
    bool isOffered() { return game->overlay() == routes::wheelFortuneOverlay; }
    void open() { game.services().navigator.showOverlay(routes::wheelFortuneOverlay); }

    /// The draw depends on the second in which the spin starts.
    void waitForASecondThatDraws(int prize)
    {
        // The first wait goes to the next full second, for example 700 ms from 12:00:00.300, and
        // later ones last a whole second each. The spin can then start within the second just
        // tested. bounded(1, 9) leaves out 9, so prizes run from 1 to 8, and another value would
        // loop forever.
        do
            game->wait(1s - Milliseconds(game->clock().now().time().msec()));
        while (QRandomGenerator(static_cast<quint32>(game->clock().unixTime())).bounded(1, 9) != prize);
    }
    /// The text that stands straight above the wheel's centre, at the rim.
    QString numberOnTop()
    {
        const auto texts = game->texts();
        const auto top = std::find_if(texts.rbegin(), texts.rend(), [](const Sighting& text) {
            // The sum of both offsets must stay below 2 units, so a wheel that stops slightly
            // askew finds no number and the result is empty.
            return (text.center - QPointF(160, 168)).manhattanLength() < 2;
        });
        return top == texts.rend() ? QString() : top->name;
    }
};

TEST_F(Wheel, StopsOnEachPrizeByButtonAndBySwipeAndCreditsItOnce)
{
    game.options.screen = {320, 569};
    start();
    int balance = 20;
    for (int round = 0; round < 16; ++round) {
        // Rounds 0 and 1 give prize 1, rounds 14 and 15 prize 8: each prize comes once by button
        // and once by swipe.
        const int prize = round / 2 + 1;
        const bool byFinger = round % 2 == 1;
        SCOPED_TRACE(round);
        open();
        waitForASecondThatDraws(prize);
        if (byFinger)
            game->drag({240, 200}, {240, 360});
        else
            game->tapText(SPIN);
        // Still turning after 5500 ms, so neither button may show; 1400 ms later it has stopped.
        game->wait(5500ms);
        EXPECT_FALSE(game->seesText(SPIN) || game->seesText(COLLECT));
        game->wait(1400ms);
        EXPECT_EQ(numberOnTop(), QString::number(prize));
        // Stopping alone must not change the saved hints.
        EXPECT_EQ(savedHints(), balance);

        if (!byFinger)
            game->tapText(COLLECT);
        // After a swipe this touch collects the prize. After the button it is a second attempt,
        // which must not credit it again.
        game->tap(TOP_SECTOR);
        EXPECT_FALSE(game->seesText(COLLECT));
        balance += prize;
        EXPECT_EQ(savedHints(), balance);
        EXPECT_TRUE(game->seesText(QString::number(balance)));
        EXPECT_TRUE(wasReported(u"pick %1"_qs.arg(prize)));
        tapImage(CLOSE_ICON);
    }
    EXPECT_EQ(logged(u"wheel_fortune"_qs).size(), 16);
}

TEST_F(Wheel, IsOfferedUntilItIsSpunAndAgainTheNextDay)
{
    // The server's clock is the real one, so "the next day" is reached by having spun yesterday.
    const QDateTime today = game.now;
    game.now = today.addDays(-1);
    start();
    ASSERT_TRUE(isOffered());
    game.shot(u"wheel-ready"_qs);
    tapImage(CLOSE_ICON);
    // Closing without a spin stores no date, which is why the next start still offers the wheel.
    EXPECT_TRUE(game.services().preferences.value(u"lastShowWheel"_qs).isUndefined());

    start();
    tap(SPIN);
    game.shot(u"wheel-spinning"_qs);
    tapImage(CLOSE_ICON);
    // Longer than a whole spin, so a prize that was still on its way would have arrived.
    game->wait(8s);
    EXPECT_EQ(savedHints(), 20) << "a spin that was broken off wins nothing";

    game.now = today;
    start();
    ASSERT_TRUE(isOffered());
    tap(SPIN);
    game->wait(6100ms);
    game.shot(u"wheel-won"_qs);
    tap(COLLECT);
    game.shot(u"wheel-collecting"_qs);
    // The closing button must stay away until the collecting has finished, one second later.
    EXPECT_FALSE(game->seesText(u"ЗАКРЫТЬ"_qs));
    game->wait(1s);
    game.shot(u"wheel-final"_qs);
    tap(u"ЗАКРЫТЬ"_qs);
    game->wait(400ms);
    EXPECT_EQ(game->overlay(), QString());

    // The prize is drawn by the current second here, so the test compares with the balance it
    // finds instead of a fixed number.
    const int balance = savedHints();
    start();
    EXPECT_FALSE(isOffered());
    EXPECT_GT(balance, 20);
    EXPECT_EQ(game.services().config.getHints(), balance);
}

TEST_F(Wheel, ASignInThatEndsDuringTheSpinLeavesItThePrize)
{
    start();
    tap(SPIN);
    Services& services = game.services();
    // Started right after the spin, so the sign-in does its work while the wheel turns. The
    // overlay has to survive it, or there would be nothing left to collect from.
    services.userLogin.registrationService(services.gameServices.getPlayer(), RegistrationType::Gpgs);
    game->wait(6100ms);
    ASSERT_TRUE(isOffered());
    tap(COLLECT);
    EXPECT_GT(savedHints(), 20);
}

TEST_F(Wheel, ItsClosingLetsOtherAnimationsFinish)
{
    start();
    Panel& menu = *game.services().panels._slidemenu;
    menu.show();
    // The menu is still sliding when the overlay goes. If closing the wheel stopped every
    // animation, the menu would not reach its shown state.
    game->wait(50ms);
    game.services().navigator.hideOverlay();
    game->wait(1s);
    EXPECT_TRUE(menu.isShown());
    menu.hide();

    open();
    // The same rule for a scene change: the fade has to run to its end, or the shop would not
    // answer the tap below.
    game.services().navigator.gotoScene(routes::shop, {}, ui::fade());
    game->wait(1s);
    tap(u"180"_qs);
    EXPECT_TRUE(game->alert()) << "the shop has faded in and takes touches";
}

TEST_F(Wheel, ClosingItAsksForARatingEveryThreeDaysUntilThePlayerAgrees)
{
    const auto closeAfter = [this](int days) {
        // The days add up from call to call: the first three calls fall on days 0, 2 and 4, and
        // the question comes on day 4. After it is put off, the count begins anew.
        game.now = game.now.addDays(days).addSecs(60);
        start();
        tapImage(CLOSE_ICON);
        return alertText();
    };
    EXPECT_EQ(closeAfter(0), QString());
    EXPECT_EQ(closeAfter(2), QString());
    ASSERT_EQ(closeAfter(2), RATE_QUESTION);
    tap(u"Нет"_qs);
    tap(u"Позже"_qs);
    EXPECT_EQ(closeAfter(2), QString());
    ASSERT_EQ(closeAfter(2), RATE_QUESTION);
    tap(u"Да"_qs);
    tap(u"Да"_qs);
    EXPECT_EQ(game->openedUrls(), QStringList{game.deployment().STORE_URL_ANDROID});
    EXPECT_EQ(closeAfter(4), QString());
}

} // namespace
} // namespace kormela
