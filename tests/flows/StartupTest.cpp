/*
 * Runs the game from its launch and checks what a player, the server or a calling program gets to
 * see. The tests on Game stay in this process: they move time forward with wait() and then look at
 * the overlay, scene, texts and services. Splash timings matter throughout, since the dataLoading
 * overlay comes 1500 ms after launch and later steps build on it. The DriverProgram tests start a
 * separate executable instead, through DriverRun, and judge it by its exit status, its JSON
 * answers and its error output.
 */
#include "app/App.h"
#include "app/Services.h"
#include "base/Json.h"
#include "base/Text.h"
#include "desktop/DesktopDevice.h"
#include "desktop/GameWindow.h"
#include "engine/Stage.h"
#include "engine/scenes/SceneManager.h"
#include "engine/widgets/TextBox.h"
#include "fixtures/Game.h"
#include "kit/routes/ShopRoutes.h"
#include "kit/routes/StartupRoutes.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QProcess>

#include <gtest/gtest.h>

namespace kormela {
namespace {

TEST(Startup, TheSplashCountsDotsAndThenBringsUpTheServices)
{
    Game game;
    game.launch();
    // The fifth text equals the first: after three dots the count starts again.
    for (const char* text : {"Загрузка", "Загрузка.", "Загрузка..", "Загрузка...", "Загрузка"}) {
        EXPECT_TRUE(game->seesText(QString::fromUtf8(text))) << text;
        game->wait(150ms);
    }
    // The loop used 5 × 150 = 750 ms, so this reaches 1499 ms, one short of the moment when the
    // overlay must appear.
    game->wait(749ms);
    EXPECT_EQ(game->overlay(), QString());
    game->wait(1ms);
    EXPECT_EQ(game->overlay(), u"dataLoading"_qs);
    EXPECT_FALSE(game->host().device().isIdleTimerOn);
    game->wait(1500ms);
    EXPECT_EQ(game->scene(), u"home"_qs);

    game->send(SystemEvent::ApplicationSuspend);
    game->send(SystemEvent::ApplicationResume);
    EXPECT_TRUE(game->host().device().isImmersive);
    game->send(SystemEvent::ApplicationExit);
    EXPECT_FALSE(game.services().catalog.isOpen());
    // 750 + 749 + 1 + 1500 = 3000 ms. Suspend, resume and exit follow without a wait, so they add
    // nothing to the sum.
    EXPECT_EQ(game.services().timeEvents.getSumTimeSessions(), 3000ms);
}

TEST(Startup, APlayerWhoReturnsAfterEightDaysGetsFiveHintsOnce)
{
    Game game;
    game.start();
    // Each row counts from the clock the row before it left. Two absences of 7 days bring no gift
    // although they make 14 together; 9 days raise 20 to 25, and the last row shows that starting
    // again at once does not repeat the gift.
    for (const auto& [daysAway, hints] : {std::pair{7, 20}, {7, 20}, {9, 25}, {0, 25}}) {
        game.now = game->clock().now().addDays(daysAway);
        game.start();
        EXPECT_EQ(game.services().config.getHints(), hints) << daysAway;
        EXPECT_EQ(game->seesText(u"Мы начислили вам 5 подсказок"_qs), daysAway == 9);
    }
}

TEST(Startup, TheNoticeOfANewVersionLeadsToTheStore)
{
    Game game;
    game.launch();
    // Shown directly, so that the test covers the notice and its button but not what triggers it.
    game->host().app().scenes().showOverlay(routes::newVersion);
    game.shot(u"new-version"_qs);
    game->tapText(u"ОБНОВИТЬ"_qs);
    game->wait(400ms);
    EXPECT_EQ(game->openedUrls(), QStringList{game.deployment().STORE_URL_ANDROID});
    EXPECT_EQ(game->overlay(), QString());
}

TEST(Startup, AnUnhandledErrorReachesTheServerWithTheWayThatLedToIt)
{
    Game game;
    game.start();
    game.services().navigator.gotoScene(routes::shop, {.source = u"sidebar"_qs});
    // Thrown from a timer callback, so no caller in the test could catch it; the game's own
    // handling has to.
    game->clock().after(game.services().lifetime, 1s, [] { throw Error(u"boom"_qs); });
    game->wait(2s);

    EXPECT_EQ(game.takeErrors(), QStringList{u"boom"_qs});
    EXPECT_TRUE(game->seesText(u"Упс... ошибка :("_qs));
    const std::vector<server::Request> received = game.server->received();
    // The report is a form body: "data=", then JSON. Cutting off those five characters leaves the
    // JSON, whose eventLogs field holds the events as Base64.
    const auto report = std::ranges::find_if(received, [](const auto& sent) { return sent.body.startsWith("data="); });
    ASSERT_NE(report, received.end());
    const QString events = decodeFromBase64(json::decode(report->body.sliced(5))[u"eventLogs"].toString());
    // The text runs from the parameters into the scene name, which ties the source to the visit to
    // the shop and also fixes the order of the keys.
    EXPECT_TRUE(events.contains(uR"("source":"sidebar"}},"scenename":"shop")")) << events;
}

TEST(Window, TheKeyBIsBackUnlessATextBoxHasTheFocus)
{
    Game game;
    game.launch();
    game->wait(1500ms);
    GameWindow window(game->host());
    const auto pressB = [&] {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_B, {}, u"b"_qs);
        QCoreApplication::sendEvent(&window, &event);
        game->wait(400ms);
    };

    // The box is added above whatever the splash shows; it only has to be on the stage to take the
    // focus.
    auto& box = game->stage().root().addWidget<ui::TextBox>({}, {.size = {100, 30}});
    game->stage().setKeyboardFocus(&box);
    pressB();
    EXPECT_EQ(box.text(), u"b"_qs);
    EXPECT_FALSE(game->alert());

    // The same key event now has no text box to go to, so it acts as back and raises the question
    // about leaving.
    game->stage().setKeyboardFocus(nullptr);
    pressB();
    EXPECT_TRUE(game->seesText(u"Действительно ли вы хотите выйти?"_qs));
}

// The constructor runs the program to its end, so the fields hold the finished result. The data
// directory is temporary and goes away when the constructor returns, which keeps runs apart.
struct DriverRun {
    DriverRun(const QStringList& options, const QByteArray& input)
    {
        const QTemporaryDir data;
        QProcess process;
        // The program is looked for beside the test executable, so both must be built into one
        // directory.
        process.start(QCoreApplication::applicationDirPath() + u"/kormela-drive"_qs,
                      QStringList{u"--data"_qs, data.path()} + options);
        process.write(input);
        // Ends the program's input; without it a program that reads until the end would keep
        // waiting, and the wait below has no time limit.
        process.closeWriteChannel();
        process.waitForFinished(-1);
        status = process.exitCode();
        // Trimming removes the last line break, which would otherwise yield an empty extra answer.
        for (const QByteArray& line : process.readAllStandardOutput().trimmed().split('\n'))
            answers << json::decode(line).toObject();
        log = process.readAllStandardError();
    }

    int status = 0;
    QList<QJsonObject> answers;
    QByteArray log;
};

TEST(DriverProgram, AnswersEachLineAndEndsWhenThePlayerExits)
{
    // Eight commands get seven answers: the tap on "ОК" confirms the exit, so the last look is not
    // answered. The commands at index 1 and 2 are the ones that must fail.
    const DriverRun run({}, "wait 1600\nfly\ntap 1\nback\nwait 400\nlook\ntap \"ОК\"\nlook\n");
    ASSERT_EQ(run.answers.size(), 7) << run.log.toStdString();
    EXPECT_EQ(run.status, 0);
    for (int line = 0; line < 7; ++line)
        EXPECT_EQ(run.answers[line][u"ok"], line != 1 && line != 2) << line;

    const QJsonObject& look = run.answers[5];
    EXPECT_EQ(look[u"scene"], u"splash"_qs);
    EXPECT_EQ(look[u"overlay"], u"dataLoading"_qs);
    EXPECT_EQ(look[u"alert"][u"text"], u"Действительно ли вы хотите выйти?"_qs);
    EXPECT_EQ(look[u"errors"], 0);
}

TEST(DriverProgram, AWrongOptionGivesOneLineAndStatusTwo)
{
    // Each string is split at its spaces into arguments, and the input is empty, so the failure
    // can come from the options alone.
    for (const char* options : {"--colour red", "--screen 10", "--platform palm", "--deployment /missing.json", "x"}) {
        const DriverRun run(QString::fromLatin1(options).split(u' '), {});
        EXPECT_EQ(run.status, 2) << options;
        EXPECT_EQ(run.log.count('\n'), 1) << run.log.toStdString();
    }
}

} // namespace
} // namespace kormela
