/// A frame of scrolling a list of 5,000 friends, held against the same in a list of 30.
#include "app/Services.h"
#include "base/Error.h"
#include "bench/BenchGame.h"
#include "bench/FrameTimer.h"
#include "engine/Stage.h"
#include "kit/routes/SocialRoutes.h"

#include <cmath>
#include <numbers>

namespace kormela::bench {
namespace {

constexpr int FRAMES_PER_SWING = 60;
constexpr int SWINGS = 8;
constexpr double REACH = 240;

/// In full-screen pictures, so that a change of the machine's speed between the two lists cancels out.
double frameCost(int friends)
{
    BenchGame game({{u"vk.json"_qs, {{u"signedIn"_qs, true}, {u"friends"_qs, friends}}}});
    game.services().navigator.showOverlay(routes::friendsList);
    // Long enough for the pictures of all rows that the finger will bring into sight.
    game->wait(12s);
    if (!game->seesText(u"Пригласить"_qs))
        throw Error(u"the list is empty"_qs);

    ui::Touches& touches = game->stage().touches();
    const QPointF start(ScreenGeometry::centerX, 550);
    FrameTimer timer(game->stage());
    touches.press(0, start);
    for (int frame = 1; frame <= SWINGS * FRAMES_PER_SWING; ++frame)
        timer.frame([&] {
            touches.move(0,
                         start - QPointF(0, REACH * (1 - std::cos(2 * std::numbers::pi * frame / FRAMES_PER_SWING))));
            game->wait(FRAME_TIME);
        });
    const Measurement result = timer.result();
    return result.value / result.baseline;
}

const Benchmark GROWTH("friends-growth", [] { return Measurement{frameCost(5000), frameCost(30), u"pictures"_qs}; });

} // namespace
} // namespace kormela::bench
