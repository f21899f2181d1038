/// What a finger costs on the largest grid: a frame of a pan, a frame of a pinch, and a tap up to its frame.
#include "bench/BenchGame.h"
#include "bench/FrameTimer.h"
#include "drive/GridGestures.h"
#include "engine/Stage.h"
#include "model/puzzle/Cell.h"
#include "screens/puzzle/grid/ViewGrid.h"

#include <cmath>
#include <numbers>

namespace kormela::bench {
namespace {

constexpr int LARGEST_PUZZLE = 1;
constexpr int COLUMNS = 13;
constexpr int ROWS = 17;
constexpr int FRAMES_PER_GESTURE = 60;
constexpr QPointF MIDDLE = ScreenGeometry::center;

double turn(int frame)
{
    return 2 * std::numbers::pi * frame / FRAMES_PER_GESTURE;
}

/// Circles at every scale from the smallest to the largest.
Measurement pan()
{
    BenchGame game;
    game.openPuzzle(LARGEST_PUZZLE);
    ui::Touches& touches = game->stage().touches();
    FrameTimer timer(game->stage());
    for (int scale = 0; scale < 5; ++scale) {
        touches.press(0, MIDDLE);
        for (int frame = 1; frame <= FRAMES_PER_GESTURE; ++frame)
            timer.frame([&] {
                touches.move(0, MIDDLE + 80 * QPointF(std::sin(turn(frame)), 1 - std::cos(turn(frame))));
                game->wait(FRAME_TIME);
            });
        touches.release(0, MIDDLE);
        game->turnWheel(MIDDLE, 2);
        game->wait(1s);
        game->stage().render();
    }
    return timer.result();
}

/// Out to nearly the largest scale and back.
Measurement pinch()
{
    BenchGame game;
    game.openPuzzle(LARGEST_PUZZLE);
    ui::Touches& touches = game->stage().touches();
    FrameTimer timer(game->stage());
    const auto withFingers = [&](void (ui::Touches::*action)(int, QPointF), int frame) {
        const QPointF reach(30 * (2.45 - 1.45 * std::cos(turn(frame))), 0);
        (touches.*action)(0, MIDDLE - reach);
        (touches.*action)(1, MIDDLE + reach);
    };
    withFingers(&ui::Touches::press, 0);
    for (int frame = 1; frame <= 4 * FRAMES_PER_GESTURE; ++frame)
        timer.frame([&] {
            withFingers(&ui::Touches::move, frame);
            game->wait(FRAME_TIME);
        });
    return timer.result();
}

/// Every letter once, leaping about the grid so that the selected word changes each time.
Measurement tap()
{
    constexpr int LEAP = 73;
    BenchGame game;
    game.openPuzzle(LARGEST_PUZZLE);
    ui::Touches& touches = game->stage().touches();
    FrameTimer timer(game->stage());
    for (int step = 0; step < COLUMNS * ROWS; ++step) {
        const auto [row, column] = std::div(step * LEAP % (COLUMNS * ROWS), COLUMNS);
        const puzzle::cells::Cell* cell = shownGrid(game.driver()).getCell(column + 1, row + 1);
        if (!cell || !cell->getDataCell().asLetter())
            continue;
        const QPointF point = uncoverCell(game.driver(), column + 1, row + 1);
        game->wait(1s);
        game->stage().render();
        timer.frame([&] {
            touches.press(0, point);
            touches.release(0, point);
            game->wait(FRAME_TIME);
        });
        game->wait(1s);
    }
    return timer.result();
}

const Benchmark PAN("pan", pan);
const Benchmark PINCH("pinch", pinch);
const Benchmark TAP("tap", tap);

} // namespace
} // namespace kormela::bench
