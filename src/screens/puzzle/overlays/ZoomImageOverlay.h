/// Shows the picture of a clue enlarged, until a tap anywhere.
#pragma once

#include "engine/scenes/Scene.h"
#include "kit/routes/PuzzleRoutes.h"
#include "screens/puzzle/overlays/ZoomImagePresenter.h"

namespace kormela {
struct Panels;
}

namespace kormela::puzzle {

// A tap goes from the backdrop to the presenter's onTouch and comes back as hideOverlay, which
// closes the scene. The presenter gets the overlay's lifetime together with the view.
class ZoomImageOverlay final : public ui::Scene<ZoomImageParams>, public ZoomImagePresenter::IView {
public:
    ZoomImageOverlay(ZoomImagePresenter& presenter, const Panels& panels) : presenter_(presenter), panels_(panels) {}

    void hideOverlay() override { closeOverlay(ui::zoomOutInFade()); }

private:
    void create(const ZoomImageParams& params) override;
    void show(ui::Phase phase) override;
    void hide(ui::Phase phase) override;

    ZoomImagePresenter& presenter_;
    // Its keyboard is looked up anew at each show and hide and may be null.
    const Panels& panels_;
};

} // namespace kormela::puzzle
