/// A scrolling frame of the home screen: against a full-screen picture, and with 3,000 tiles against 30.
#include "app/Services.h"
#include "base/Error.h"
#include "bench/BenchGame.h"
#include "bench/Scrolling.h"
#include "engine/Stage.h"
#include "screens/catalogue/tiles/TileList.h"

namespace kormela::bench {
namespace {

constexpr int MANY_TILES = 3000;

const catalogue::TileList& shownList(ui::Stage& stage)
{
    const catalogue::TileList* list = nullptr;
    stage.forEachShown([&](const ui::DisplayObject& object, const QRectF&) {
        if (!list)
            list = dynamic_cast<const catalogue::TileList*>(object.parent());
    });
    if (!list)
        throw Error(u"no tile list is shown"_qs);
    return *list;
}

/// Copies of the catalogue's puzzles, which come after them in the list.
void loadManyTiles(BenchGame& game)
{
    constexpr QPointF WHEEL_POINT{20, 400};
    constexpr double ALL_THE_WAY = 10'000;

    game.services().catalog.execute(
        u"WITH RECURSIVE copy(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM copy WHERE n < ?) "
        "INSERT INTO scanword (id, name, path, cover, series_id) SELECT -n, name, path, cover, series_id "
        "FROM copy JOIN scanword ON id = 1 + n % (SELECT max(id) FROM scanword)"_qs,
        {MANY_TILES});
    const auto& tiles = shownList(game->stage()).getScanwordItems();
    for (int turn = 0; std::ssize(tiles) < MANY_TILES; ++turn) {
        if (turn == MANY_TILES)
            throw Error(u"the list does not grow"_qs);
        game->turnWheel(WHEEL_POINT, -ALL_THE_WAY);
        game->wait(200ms);
    }
    game->turnWheel(WHEEL_POINT, ALL_THE_WAY);
    game->wait(2s);
}

Measurement scrollHome(BenchGame& game)
{
    // Short of the place where the second page is loaded.
    return timeScrolling(game.driver(), 400);
}

/// In full-screen pictures, so that a change of the machine's speed between the two lists cancels out.
double frameCost(bool withManyTiles)
{
    BenchGame game;
    if (withManyTiles)
        loadManyTiles(game);
    // Loading the long list has decoded its covers, so the short one gets that start too.
    scrollHome(game);
    const Measurement result = scrollHome(game);
    return result.value / result.baseline;
}

const Benchmark SCROLL("scroll", [] {
    BenchGame game;
    return scrollHome(game);
});
const Benchmark GROWTH("scroll-growth", [] { return Measurement{frameCost(true), frameCost(false), u"pictures"_qs}; });

} // namespace
} // namespace kormela::bench
