/// The puzzles of one series, under its name.
#pragma once

#include "engine/scenes/Scene.h"
#include "kit/routes/CatalogueRoutes.h"
#include "screens/catalogue/browser/CatalogueView.h"

namespace kormela::catalogue {

class SeriesPresenter;

// The scene is its own catalogue view: create passes it to the presenter privately, without a
// button bar.
class ContentScene final : public ui::Scene<ContentParams>, private CatalogueView {
public:
    ContentScene(const Collaborators& collaborators, SeriesPresenter& presenter);

private:
    void create(const ContentParams& params) override;
    void show(ui::Phase phase) override;
    void hide(ui::Phase phase) override;

    void setIsUpdate() override { list().setIsUpdateView(true); }

    // Also given to the CatalogueView base, so it must outlive the scene.
    SeriesPresenter& presenter_;
};

} // namespace kormela::catalogue
