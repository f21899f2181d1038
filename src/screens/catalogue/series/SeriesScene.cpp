/*
 * Lists the series from the local database as buttons and opens the one that is tapped. The bar
 * and the scroll view are made once in create, while the rows are read afresh at each entry and
 * cleared after leaving. A tap carries the id and name of its row to the content scene.
 */
#include "screens/catalogue/series/SeriesScene.h"

#include "base/Constants.h"
#include "engine/Display.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "kit/ActionBar.h"
#include "kit/AudioPlayer.h"
#include "kit/navigation/BackEvent.h"
#include "kit/navigation/Wait.h"
#include "kit/routes/CatalogueRoutes.h"
#include "model/catalogue/SQLiteHelper.h"

namespace kormela::catalogue {
namespace {

constexpr double ROW_HEIGHT = 64;

} // namespace

void SeriesScene::create(const ui::NoParams&)
{
    view().add<ActionBar>().addBackAndTitle({.text = u"Выпуски"_qs, .x = 48, .font = FONT_BOLD}, [this] {
        audioPlayer_.playSoundIfOn(Sound::Button);
        backEvent_.toPrevScene();
    });
    // Only the top edge moves, so the list fills the safe area below the bar.
    const QRectF frame = screen().safeRect().adjusted(0, ActionBar::getDefaultHeight(), 0, 0);
    list_ = &view().addWidget<ui::ScrollView>({frame.topLeft(), ui::TOP_LEFT}, {.size = frame.size()});
}

void SeriesScene::show(ui::Phase phase)
{
    if (phase != ui::Phase::Will)
        return;
    // The next series gets a screen of its own.
    navigator().removeScene(routes::content);

    // Rows stack from the top at 0, 64, 128 and so on.
    double top = 0;
    for (const SeriesRow& series :
         SQLiteHelper::select<SeriesRow>(catalog_, u"SELECT id, name FROM `series` ORDER BY `id` DESC"_qs)) {
        addRow(series, top);
        top += ROW_HEIGHT;
    }
    backEvent_.addToStack();
}

void SeriesScene::hide(ui::Phase phase)
{
    // Waits for Did so that the rows stay visible while the scene leaves. Without the clearing,
    // the next show would add a second set over the first.
    if (phase == ui::Phase::Did)
        list_->content().clear();
}

void SeriesScene::addRow(const SeriesRow& series, double top)
{
    ui::Group& rows = list_->content();
    // The handler copies the series, because the query result it comes from is gone once show
    // returns.
    rows.addWidget<ui::Button>({0, top, ui::TOP_LEFT}, {.size = {list_->width(), ROW_HEIGHT},
                                                        .defaultFile = u"Images/slidemenu_button_1.png"_qs,
                                                        .overFile = u"Images/slidemenu_button_2.png"_qs,
                                                        .label = series.name,
                                                        .fontSize = 16,
                                                        .onRelease = [this, series] { openSeries(series); }});
    // Anchored by its bottom edge, the line lies inside its own row: for the row at 64 it covers
    // 126 to 128.
    rows.addImage({0, top + ROW_HEIGHT, ui::BOTTOM_LEFT}, u"Images/border_line.png"_qs, QSizeF(list_->width(), 2));
}

void SeriesScene::openSeries(const SeriesRow& series)
{
    func::showOverlay(navigator(), *this, [this, series] {
        navigator().gotoScene(routes::content, {.series_id = series.id, .series_name = series.name});
    });
}

} // namespace kormela::catalogue
