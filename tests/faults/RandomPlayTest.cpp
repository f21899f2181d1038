/*
 * Plays the game with random touches, keys, pauses and lost connections, and fails when the game
 * reports an error or a screen cannot be left. Each platform test hands forEachRound a round that
 * builds one Monkey, lets it act, collects the errors after each action and now and then has it
 * walk home. The choices made here come from the Monkey's own dice, so the number and order of the
 * draws is part of what a seed repeats.
 */
#include "desktop/Options.h"
#include "engine/Stage.h"
#include "faults/Rounds.h"
#include "fixtures/Game.h"
#include "kit/routes/CatalogueRoutes.h"

#include <gtest/gtest.h>

#include <array>

namespace kormela {
namespace {

constexpr int ACTIONS_PER_ROUND = 500;
constexpr int ACTIONS_BETWEEN_WALKS_HOME = 100;

/// A player without a plan, on a network that comes and goes.
class Monkey {
public:
    Monkey(PlatformKind platform, unsigned seed) : dice_(seed)
    {
        game_.options.platform = platform;
        game_.options.screen = dice_.pick(std::array{QSize(320, 569), QSize(360, 780), QSize(384, 512)});
        game_.now = QDateTime(QDate(2030, 1, 1), QTime(12, 0));
        // Some begin as new players, and most where more of the game is within reach.
        if (!dice_.oneIn(4)) {
            game_.installPuzzles();
            game_.configure({{u"tutorial"_qs, 2}, {u"hints"_qs, QJsonObject{{u"count"_qs, dice_.oneIn(2) ? 2 : 500}}}});
        }
        game_.start();
    }

    void act()
    {
        // The weights add up to 100, the range of the roll below. With a smaller total a high roll
        // would match no entry, and the call would go through the end of the array.
        const std::pair<int, std::function<void()>> actions[] = {
            {40, [&] { tapSomething(); }},
            {20, [&] { game_->tap(anywhere()); }},
            {8, [&] { drag(); }},
            {3, [&] { pinch(); }},
            {2, [&] { game_->turnWheel(ScreenGeometry::center, dice_.between(-5, 5)); }},
            {2, [&] { game_->hold(anywhere(), 1200ms); }},
            {4, [&] { game_->back(); }},
            {2, [&] { typeSomething(); }},
            {2, [&] { goAway(); }},
            {16,
             [&] {
                 game_->wait(dice_.pick(std::array{20ms, 150ms, 350ms, 700ms, 3000ms}));
             }},
            {1, [&] { dice_.oneIn(4) ? game_.launch() : setOnline(!game_.server); }},
        };
        int roll = dice_.below(100);
        // Each entry takes its weight off the roll until it turns negative: 65 becomes 25, then 5,
        // then -3, which picks the drag.
        std::ranges::find_if(actions, [&](const auto& action) { return (roll -= action.first) < 0; })->second();
        if (game_->hasExited())
            game_.launch();
        if (dice_.oneIn(4))
            game_->stage().render();
    }

    /// By the back key where there is one, and otherwise by trying what is on the screen.
    bool walkHome()
    {
        setOnline(true);
        for (int step = 0; step < 1500 && !isHome(); ++step) {
            // A screen that the back key cannot leave within 30 steps, and each screen on iOS, has
            // to offer something to tap.
            if (game_.options.platform != PlatformKind::Ios && step < 30)
                game_->back();
            else
                tapSomething();
            game_->wait(350ms);
            if (game_->hasExited())
                game_.launch();
        }
        if (!isHome())
            game_.shot(u"stuck"_qs);
        return isHome();
    }

    QString whereabouts() { return game_->scene() + u' ' + game_->overlay(); }
    QStringList takeErrors() { return game_.takeErrors(); }

private:
    bool isHome() { return game_->scene() == routes::home && game_->overlay().isEmpty() && !game_->alert(); }

    QPointF anywhere()
    {
        const QRectF screen = game_->stage().screen().rect();
        const double x = dice_.between(screen.left(), screen.right());
        return {x, dice_.between(screen.top(), screen.bottom())};
    }

    void tapSomething()
    {
        // What is in front is likelier to take the touch.
        const std::vector<Sighting> things = dice_.oneIn(2) ? game_->texts() : game_->images();
        const int count = static_cast<int>(things.size());
        const int reach = dice_.oneIn(2) ? count : std::min(count, 8);
        // The end of the list is the front: of 20 things with a reach of 8, indices 12 to 19 are
        // possible. An empty list must not reach below(), which would divide by zero.
        game_->tap(count == 0 ? anywhere() : things[count - 1 - dice_.below(reach)].center);
    }

    void drag()
    {
        QPointF from = anywhere();
        if (dice_.oneIn(5))
            from.setX(game_->stage().screen().originX + 2);
        const QPointF to = anywhere();
        game_->drag(from, to, dice_.oneIn(3) ? 400ms : 0ms);
    }

    void pinch()
    {
        const QPointF center = anywhere();
        game_->pinch(center, dice_.between(0.2, 4));
    }

    void typeSomething()
    {
        if (game_->stage().keyboardFocus())
            game_->type(dice_.pick(std::array{u"Ёж + уж?"_qs, u"12"_qs, u"\n&%1'"_qs}));
    }

    void goAway()
    {
        game_->send(SystemEvent::ApplicationSuspend);
        game_->wait(dice_.oneIn(10) ? 60s : 1s);
        game_->send(SystemEvent::ApplicationResume);
    }

    void setOnline(bool isOnline)
    {
        // Bringing back a server that still runs would ask for a port already in use, so a present
        // one is kept.
        if (!isOnline)
            game_.server.reset();
        else if (!game_.server)
            game_.server = std::make_shared<LocalServer>(serverOptions_);
    }

    Dice dice_;
    QTemporaryDir serverFolder_;
    Game game_{std::make_shared<LocalServer>(LocalServer::Options{.dataFolder = serverFolder_.path()})};
    // The port of the first server, so that one started later is found at the address the game
    // already has. This needs game_ to be initialised first, and game_ needs serverFolder_; keep
    // the order of the members.
    const LocalServer::Options serverOptions_{.dataFolder = serverFolder_.path(),
                                              .preferredPort = game_.server->port()};
};

void playAtRandom(PlatformKind platform)
{
    forEachRound(1, [platform](unsigned seed) {
        // With platform numbers from 0 to 2, seed 4 gives 12, 13 and 14, so no two rounds share
        // their dice.
        Monkey monkey(platform, seed * 3 + static_cast<unsigned>(platform));
        for (int action = 1; action <= ACTIONS_PER_ROUND && !testing::Test::HasFailure(); ++action) {
            const QString before = monkey.whereabouts();
            monkey.act();
            if (action % ACTIONS_BETWEEN_WALKS_HOME == 0) {
                EXPECT_TRUE(monkey.walkHome()) << "stuck on " << monkey.whereabouts();
            }
            EXPECT_EQ(monkey.takeErrors(), QStringList()) << "action " << action << " on " << before;
        }
        return true;
    });
}

TEST(RandomPlay, Android)
{
    playAtRandom(PlatformKind::Android);
}

TEST(RandomPlay, Ios)
{
    playAtRandom(PlatformKind::Ios);
}

TEST(RandomPlay, Simulator)
{
    playAtRandom(PlatformKind::Simulator);
}

} // namespace
} // namespace kormela
