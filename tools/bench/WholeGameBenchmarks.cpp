/*
 * Times a warm start of the whole game and measures how its memory grows as scenes are visited.
 * Both run the real game without a window and are made known by name through the constants at the
 * end. The start is repeated over one prepared data folder, while the growth compares the process
 * with itself.
 */
#include "app/App.h"
#include "app/Services.h"
#include "base/Error.h"
#include "bench/BenchGame.h"
#include "bench/Benchmark.h"
#include "desktop/Options.h"
#include "engine/Stage.h"
#include "kit/routes/CatalogueRoutes.h"
#include "kit/routes/ShopRoutes.h"

#include <QFile>

#include <unistd.h>

namespace kormela::bench {
namespace {

constexpr Milliseconds FIXED_DELAYS = 2 * SPLASH_SCREEN_DELAY;

void reachHome(Driver& driver)
{
    driver.wait(FIXED_DELAYS);
    driver.stage().render();
    // A start that got stuck elsewhere must not count as a fast one.
    if (driver.scene() != routes::home)
        throw Error(u"the game is not at home"_qs);
}

/// The work of a start with 5,000 puzzles, against a tenth of the delays, which the manual clock leaves out.
Measurement warmStart()
{
    const QTemporaryDir folder;
    const Options options{.dataFolder = folder.path()};
    {
        // The scope closes the first game before the timed ones open its folder. The query numbers
        // its rows from 1000 to 5999, which makes 5,000.
        Driver firstStart(options);
        reachHome(firstStart);
        firstStart.host().app().services().catalog.execute(
            u"WITH RECURSIVE n(i) AS (SELECT 1000 UNION ALL SELECT i + 1 FROM n WHERE i < 5999) "
            "INSERT INTO scanword (id, name, path, cover, series_id, status) "
            "SELECT i, 'Сканворд ' || i, 'more/' || i || '/', (1 + i % 40) || '.png', 1, 0 FROM n"_qs);
    }
    const double work = medianOf(7, [&] {
        // Declared outside the timed function, so that tearing the game down is not counted.
        std::optional<Driver> driver;
        return millisecondsOf([&] { reachHome(driver.emplace(options)); });
    });
    return {work, static_cast<double>(FIXED_DELAYS.count()) / 10};
}

double residentMegabytes()
{
    QFile memory(u"/proc/self/statm"_qs);
    if (!memory.open(QIODevice::ReadOnly))
        throw Error(u"cannot read the size of the process"_qs);
    // The second field counts resident pages: 25,600 pages of 4,096 bytes are 100 MB.
    return memory.readAll().split(' ').value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The process after 50 rounds of home, puzzle, shop and home, against what it was once the caches had filled.
Measurement memoryGrowth()
{
    BenchGame game;
    const auto show = [&] {
        game->wait(500ms);
        game->stage().render();
    };
    const auto playRounds = [&](int count) {
        for (int round = 0; round < count; ++round) {
            game.openPuzzle(1);
            show();
            game.services().navigator.gotoScene(routes::shop);
            show();
            game.services().navigator.gotoScene(routes::home);
            show();
        }
        return residentMegabytes();
    };
    const double before = playRounds(3);
    return {playRounds(50), before, u"MB"_qs};
}

const Benchmark WARM_START("warm-start", warmStart);
const Benchmark MEMORY_GROWTH("memory-growth", memoryGrowth);

} // namespace
} // namespace kormela::bench
