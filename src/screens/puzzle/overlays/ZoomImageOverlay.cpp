/*
 * Shows one picture at the centre of the screen and keeps the puzzle's keyboard hidden while it is
 * up.
 */
#include "screens/puzzle/overlays/ZoomImageOverlay.h"

#include "engine/Display.h"
#include "kit/Func.h"
#include "kit/navigation/Panels.h"

namespace kormela::puzzle {

void ZoomImageOverlay::create(const ZoomImageParams& params)
{
    view().addBackdrop(TRANSPARENT).onRelease([this] { presenter_.onTouch(); });

    ui::Image& picture = view().addImage(ScreenGeometry::center, File{params.filename, params.systemDirectory});
    // A picture that failed to load is neither scaled nor framed, but the backdrop still takes the
    // tap that closes the overlay.
    if (picture.isLoaded()) {
        const double side = 0.9 * screen().actualWidth;
        func::fitImage(picture, {side, side}, true);
        picture.setStroke(2, {1, 0, 0});
    }
    // Until this call the presenter has no view from this overlay to close.
    presenter_.init(*this, lifetime());
}

void ZoomImageOverlay::show(ui::Phase phase)
{
    if (phase == ui::Phase::Did && panels_.keyboard)
        panels_.keyboard->hide();
}

void ZoomImageOverlay::hide(ui::Phase phase)
{
    if (phase == ui::Phase::Did && panels_.keyboard)
        panels_.keyboard->show();
}

} // namespace kormela::puzzle
