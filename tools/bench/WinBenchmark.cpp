/// What a frame of the win windows costs, with their rays turning over the largest grid.
#include "app/Services.h"
#include "bench/BenchGame.h"
#include "bench/FrameTimer.h"
#include "screens/win/WinPresenter.h"

namespace kormela::bench {
namespace {

constexpr int LARGEST_PUZZLE = 1;
constexpr int WINDOW_COUNT = 5;
/// The entrance, and the rays' growing in and one whole pulse.
constexpr Milliseconds TIME_PER_WINDOW = 4500ms;

Measurement winWindows()
{
    BenchGame game;
    game.openPuzzle(LARGEST_PUZZLE);
    FrameTimer timer(game->stage());
    win::WinPresenter flow(game.services().navigator);
    for (int window = 0; window < WINDOW_COUNT; ++window) {
        if (window == 0)
            flow.init({.scanword_id = LARGEST_PUZZLE, .winReward = 5});
        else
            flow.nextView();
        for (Milliseconds shown{}; shown < TIME_PER_WINDOW; shown += FRAME_TIME)
            timer.frame([&] { game->wait(FRAME_TIME); });
    }
    return timer.result();
}

const Benchmark WIN("win", winWindows);

} // namespace
} // namespace kormela::bench
