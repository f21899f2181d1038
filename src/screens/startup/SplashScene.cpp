/*
 * Shows the logo with a running row of dots, and starts the next step of the launch only when the
 * scene is fully on screen. After a short delay it opens the data loading overlay with the
 * parameters it was given itself. Once hidden, it stops the dots and removes itself.
 */
#include "screens/startup/SplashScene.h"

#include "base/Constants.h"
#include "engine/Display.h"
#include "platform/Clock.h"
#include "platform/Device.h"

namespace kormela::startup {
namespace {

constexpr Milliseconds START_DELAY = 1500ms;
constexpr Milliseconds DOT_INTERVAL = 150ms;
// The row runs from no dots to this many, so a round has four steps and takes 600 ms.
constexpr int MOST_DOTS = 3;
const QString LOADING = u"Загрузка"_qs;

} // namespace

void SplashScene::create(const StartupParams&)
{
    addPictures();
    addLoadingText();
    if (device_.info().isIos())
        coverUnsafeAreas();
}

void SplashScene::show(ui::Phase phase)
{
    // Waiting for the end of the transition keeps the delay from running while the logo is still
    // coming in.
    if (phase == ui::Phase::Did)
        stage().clock().after(*this, START_DELAY, [this] { navigator().showOverlay(routes::dataLoading, params()); });
}

void SplashScene::hide(ui::Phase phase)
{
    if (phase != ui::Phase::Did)
        return;
    // The timer's callback writes to a text of this scene, so it stops before the scene is
    // removed.
    dotTimer_.cancel();
    navigator().removeScene(routes::splash);
}

void SplashScene::addPictures()
{
    view().addImage(ScreenGeometry::center, u"Images/logo_background.png"_qs).fitWidth(screen().actualWidth);
    view().addImage(ScreenGeometry::center, u"Images/logo.png"_qs).fitHeight(screen().actualHeight / 1.2);
}

void SplashScene::addLoadingText()
{
    ui::Text& text = view().addText({}, LOADING, {.font = FONT_BOLD, .size = 32});
    // Measured from the screen's bottom edge, which on a tall screen lies below that of the content area.
    text.setPosition({ScreenGeometry::centerX, screen().safeRect().bottom() - text.height()});
    dotTimer_ = stage().clock().every(*this, DOT_INTERVAL, [&text, dots = 0]() mutable {
        // The count goes 1, 2, 3 and back to 0, which shows the bare word.
        dots = (dots + 1) % (MOST_DOTS + 1);
        text.setText(LOADING + QString(dots, u'.'));
    });
}

// Paints black bars over the insets at the top and bottom. They belong to the stage's root, not to
// this scene's view, and hide() leaves them in place.
void SplashScene::coverUnsafeAreas()
{
    const ScreenGeometry& geometry = screen();
    ui::Group& root = stage().root();
    root.addRect({geometry.origin(), ui::TOP_LEFT}, {geometry.actualWidth, geometry.insets.top()}, BLACK);
    root.addRect({geometry.rect().bottomLeft(), ui::BOTTOM_LEFT}, {geometry.actualWidth, geometry.insets.bottom()},
                 BLACK);
}

} // namespace kormela::startup
