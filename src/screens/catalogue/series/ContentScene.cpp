/*
 * Shows the tiles of a single series under a bar with its name and a way back. The route's
 * parameters supply both the title and the id, and the presenter is started last, once the list
 * exists.
 */
#include "screens/catalogue/series/ContentScene.h"

#include "base/Constants.h"
#include "kit/ActionBar.h"
#include "kit/navigation/BackEvent.h"
#include "screens/catalogue/series/SeriesPresenter.h"

namespace kormela::catalogue {

ContentScene::ContentScene(const Collaborators& collaborators, SeriesPresenter& presenter)
    : CatalogueView(collaborators, presenter), presenter_(presenter)
{}

void ContentScene::create(const ContentParams& params)
{
    view().add<ActionBar>().addBackAndTitle({.text = params.series_name, .font = FONT_BOLD}, [this] {
        with().backEvent.toPrevScene();
        playButtonSound();
    });
    addList(view(), {.tileMarginBottom = 35});
    presenter_.create({*this, *this}, params.series_id);
}

void ContentScene::show(ui::Phase phase)
{
    if (phase == ui::Phase::Will)
        with().backEvent.addToStack();
    showList(phase);
}

void ContentScene::hide(ui::Phase phase)
{
    hideList(phase);
    if (phase != ui::Phase::Will)
        return;
    // Empties the list as soon as leaving begins, after the base has handled the phase, and then
    // stops the downloads.
    list().clean();
    presenter_.onStopDownload();
}

} // namespace kormela::catalogue
