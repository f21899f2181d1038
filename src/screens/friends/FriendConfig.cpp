/*
 * Works out the measures of a friend's row for a full screen and for a panel. The heights are
 * fixed, and only the row's width and the name's start depend on the space given.
 */
#include "screens/friends/FriendConfig.h"

#include "base/Constants.h"
#include "platform/ScreenGeometry.h"

namespace kormela::friends {

FriendConfig FriendConfig::standard(const ScreenGeometry& screen)
{
    constexpr double HEIGHT = 64;
    // The corner radius is half the photo's side, so the photo is a circle; compact sets no radius
    // and keeps it square.
    constexpr double PHOTO_RADIUS = HEIGHT / 2.8;
    constexpr double BUTTON_HEIGHT = HEIGHT * 0.6;
    return {.width = screen.actualWidth * 0.95,
            .height = HEIGHT,
            .margin_bottom = 8,
            .padding = HEIGHT * 0.2,
            .photoSide = PHOTO_RADIUS * 2,
            .photoCornerRadius = PHOTO_RADIUS,
            .nameX = HEIGHT * 1.2 - ScreenGeometry::centerX,
            .font = u"Fonts/NeoSansPro-Regular.otf"_qs,
            .fontSize = 15,
            .buttonSize = {BUTTON_HEIGHT * 2.5, BUTTON_HEIGHT}};
}

FriendConfig FriendConfig::compact(double panelWidth)
{
    constexpr double PADDING = 8;
    constexpr double PHOTO_SIDE = 50;
    // A panel of 300 gives a width of 284, and the name starts at -142 + 50 + 16 = -76, one
    // padding after the photo.
    const double width = panelWidth - 2 * PADDING;
    return {.width = width,
            .height = 58,
            .margin_bottom = 6,
            .padding = PADDING,
            .photoSide = PHOTO_SIDE,
            .nameX = -width / 2 + PHOTO_SIDE + 2 * PADDING,
            .font = FONT_BOLD,
            .fontSize = 12,
            .buttonSize = {70, 30}};
}

} // namespace kormela::friends
