/*
 * Builds a small dialog window with a recommendation, a sign-in button and a close button. The
 * window is placed first, and everything else is positioned from the bounds it reports. The close
 * button just fades the overlay out, while the sign-in button starts the sign-in and moves on to
 * the profile.
 */
#include "screens/profile/RecommendedAuthorizeOverlay.h"

#include "base/Constants.h"
#include "engine/Display.h"
#include "kit/Dialog.h"
#include "kit/routes/SocialRoutes.h"
#include "services/account/AccountSignIn.h"

namespace kormela::profile {

void RecommendedAuthorizeOverlay::create(const ui::NoParams&)
{
    // With an alpha of 0.01 the backdrop is all but invisible, so the scene below keeps its
    // brightness.
    view().addBackdrop(WHITE.withAlpha(0.01));
    const QRectF panel =
        dialog::addWindow(view(), {ScreenGeometry::centerX, screen().originY + 139}, {290, 130}).bounds();
    view().addText(
        {panel.center().x(), panel.top() + 50},
        u"Рекомендуем авторизироваться, чтобы купленные подсказки были доступны на других ваших устройствах."_qs,
        {.font = FONT_REGULAR, .size = 12, .color = BLACK, .width = 275, .align = ui::Align::Center});
    // The offset counts from the bottom edge: in a panel 130 high the button sits 98 below the
    // top, 48 below the text's position.
    view().addWidget<ui::Button>({panel.center().x(), panel.bottom() - 32}, {.size = {145, 28},
                                                                             .cornerRadius = 5,
                                                                             .fillColor = Color::bytes(0, 120, 190),
                                                                             .overFillColor = Color::bytes(7, 90, 143),
                                                                             .strokeWidth = 2,
                                                                             .strokeColor = WHITE,
                                                                             .label = u"Авторизироваться"_qs,
                                                                             .font = FONT_BOLD,
                                                                             .fontSize = 14,
                                                                             .labelColor = WHITE,
                                                                             .onRelease = [this] { authorize(); }});
    dialog::addCloseButtonAt(view(), panel.topRight(), u"recommendedAuthorize:cancelButton"_qs,
                             [this] { closeOverlay(ui::fade(400ms)); });
}

// The sign-in is started before the scene changes. No result is looked at here, so the player
// reaches the profile whatever comes of it.
void RecommendedAuthorizeOverlay::authorize()
{
    account_.signIn();
    navigator().gotoScene(routes::profile);
}

} // namespace kormela::profile
