/// The list of all series, the newest first.
#pragma once

#include "engine/scenes/Scene.h"

namespace kormela {
class AudioPlayer;
class BackEvent;
class Catalog;
struct SeriesRow;
} // namespace kormela

namespace kormela::ui {
class ScrollView;
}

namespace kormela::catalogue {

// Keeps references to its collaborators, which must outlive it. The rows live only between show
// and the end of hide.
class SeriesScene final : public ui::Scene<> {
public:
    SeriesScene(Catalog& catalog, AudioPlayer& audioPlayer, BackEvent& backEvent)
        : catalog_(catalog), audioPlayer_(audioPlayer), backEvent_(backEvent)
    {}

private:
    void create(const ui::NoParams&) override;
    void show(ui::Phase phase) override;
    void hide(ui::Phase phase) override;

    void addRow(const SeriesRow& series, double top);
    void openSeries(const SeriesRow& series);

    Catalog& catalog_;
    AudioPlayer& audioPlayer_;
    BackEvent& backEvent_;
    // Belongs to the scene's view. It is null until create has run, and show and hide use it
    // without a check.
    ui::ScrollView* list_ = nullptr;
};

} // namespace kormela::catalogue
