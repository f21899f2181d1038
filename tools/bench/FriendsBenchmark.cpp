/// A frame of scrolling a list of 5,000 friends, held against the same in a list of 30.
#include "app/Services.h"
#include "base/Error.h"
#include "bench/BenchGame.h"
#include "bench/Scrolling.h"
#include "kit/routes/SocialRoutes.h"

namespace kormela::bench {
namespace {

/// In full-screen pictures, so that a change of the machine's speed between the two lists cancels out.
double frameCost(int friends)
{
    BenchGame game({{u"vk.json"_qs, {{u"signedIn"_qs, true}, {u"friends"_qs, friends}}}});
    game.services().navigator.showOverlay(routes::friendsList);
    // Long enough for the pictures of all rows that the finger will bring into sight.
    game->wait(12s);
    if (!game->seesText(u"Пригласить"_qs))
        throw Error(u"the list is empty"_qs);

    const Measurement result = timeScrolling(game.driver(), 480);
    return result.value / result.baseline;
}

const Benchmark GROWTH("friends-growth", [] { return Measurement{frameCost(5000), frameCost(30), u"pictures"_qs}; });

} // namespace
} // namespace kormela::bench
