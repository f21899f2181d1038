/*
 * Shows that a picture named by a promotion is stored in a folder of its own, so a promotion
 * naming the catalogue's database file leaves no such file where an update is looked for.
 */
#include "screens/catalogue/banner/Banner.h"

#include "base/Constants.h"
#include "fixtures/TestStage.h"

#include <gmock/gmock.h>

namespace kormela::catalogue {
namespace {

struct BannerTest : testing::Test, TestStage {};

TEST_F(BannerTest, APromotionCannotPlantAnUpdateOfTheCatalogue)
{
    Banner banner(http, device, deployment);
    banner.show(root, [](BannerStatus) {}, {.bannersDir = u"http://banners.invalid/"_qs});
    http.answer(u"baner.php"_qs, R"({"link": "", "image": "catalog.db"})");
    http.answer(u"http://banners.invalid/catalog.db"_qs, "a catalogue without the player's puzzles");

    EXPECT_FALSE(files.search(DATABASE_NAME, Folder::Temporary));
    EXPECT_TRUE(files.fileIsExists({u"banners/catalog.db"_qs, Folder::Temporary}));
}

} // namespace
} // namespace kormela::catalogue
