/*
 * Presses the back key from the settings screen and checks that it leads home through a wait
 * overlay, and that only at home it asks whether to exit.
 */
#include "fixtures/MenuGame.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

TEST(BackKey, LeadsHomeThroughTheWaitOverlayAndOnlyThereAsksToExit)
{
    MenuGame game;
    game.startAtHome();
    game.choose(u"Настройки"_qs);
    ASSERT_EQ(game->scene(), u"settings"_qs);

    game->back();
    game->wait(200ms);
    // This press falls while the overlay is up, so it must change nothing.
    game->back();
    EXPECT_EQ(game->scene(), u"settings"_qs);
    EXPECT_EQ(game->overlay(), u"wait"_qs);
    EXPECT_TRUE(game->seesText(u"Загрузка"_qs));

    game->wait(1s);
    EXPECT_EQ(game->scene(), u"home"_qs);
    EXPECT_FALSE(game->seesText(u"Загрузка"_qs));
    EXPECT_FALSE(game->alert());

    // The wheel, which was not spun, is offered again and closes first.
    if (!game->overlay().isEmpty())
        game.goBack();
    game.goBack();
    ASSERT_TRUE(game->alert());
    EXPECT_EQ(game->alert()->text, u"Действительно ли вы хотите выйти?"_qs);
}

} // namespace
} // namespace kormela
