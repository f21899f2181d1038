/*
 * Lays tiles out in a grid, fetches their covers and sorts touches into drags, taps and long
 * presses. Each cell follows from the number of tiles already in tileList_, so a tile must be
 * appended before the next cell is asked for. puzzleTiles_ leaves out the coming-soon tile and
 * serves the calls that change puzzles. Touches on tiles and on the bare list share one long-press
 * timer; when it fires, deleteMode_ is set, and the next tap on a tile ends that mode instead of
 * being reported.
 */
#include "screens/catalogue/tiles/TileList.h"

#include "base/Error.h"
#include "engine/Stage.h"
#include "engine/display/ScrollingGroup.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/DpiLib.h"
#include "platform/FileSystem.h"
#include "screens/catalogue/tiles/QueueDownload.h"

#include <algorithm>
#include <cmath>

namespace kormela::catalogue {
namespace {

constexpr Milliseconds LONG_PRESS = 1s;
constexpr double DRAG_THRESHOLD_POINTS = 24;
const File COVERS{u"covers"_qs, Folder::Caches};

} // namespace

TileList::TileList(ui::Stage& stage, const Collaborators& collaborators, Options options, QPointF padding)
    : ScrollView(stage, {.size = options.frame.size(),
                         .backgroundColor = options.hideBackground ? TRANSPARENT : options.backgroundColor,
                         .listener = [this](const ui::TouchEvent& event) { onListTouch(event); }}),
      with_(collaborators), options_(std::move(options)), padding_(padding),
      scanwordGroup_(content().add<ui::ScrollingGroup>()), heightAfterUpdate_(height())
{
    // Checked once here, so the touch handlers and addPuzzleTile can call both functions without a
    // test.
    if (!options_.listener)
        throw Error(u"listener is null"_qs);
    if (!options_.scanwordCreator)
        throw Error(u"itemCreator is null"_qs);
    // The count is a divisor in getTileSize and getNewCoord.
    if (options_.countCols <= 0)
        throw Error(u"countCols is null"_qs);
    setPlace({options_.frame.topLeft(), ui::TOP_LEFT});
    setScrollHeight(height());
}

double TileList::getTileSize() const
{
    // The padding is taken off once, on the left: a width of 320 with a padding of 8 and three
    // columns gives 104.
    return (stage().screen().actualWidth - padding_.x()) / options_.countCols;
}

QPointF TileList::getNewCoord() const
{
    // With seven tiles in three columns the next one gets row 2 and column 1, counted from zero.
    const auto [row, column] = std::div(static_cast<int>(tileList_.size()), options_.countCols);
    return padding_ + QPointF(column * getTileSize(), row * (getTileSize() + options_.tileMarginBottom));
}

QRectF TileList::nextCell() const
{
    return {getNewCoord(), QSizeF(getTileSize(), getTileSize())};
}

void TileList::showCommingSoon()
{
    if (options_.comingSoonCreator)
        tileList_.push_back(&options_.comingSoonCreator(scanwordGroup_, nextCell()));
}

bool TileList::isShowCommingSoon() const
{
    return std::ranges::any_of(tileList_, [](const Tile* tile) { return tile->getType() == TileType::ComingSoon; });
}

void TileList::addScanwords(const std::vector<AdapterScanwordItem>& items)
{
    // Without the folder the downloads fail, and the tiles keep their placeholders.
    with_.files.createFolder(COVERS);
    if (tileList_.empty())
        showCommingSoon();
    for (const AdapterScanwordItem& item : items)
        addPuzzleTile(item);
    // Called once, after loadCover has queued what the whole batch lacks.
    with_.covers.download();
    fitScrollHeight();
}

void TileList::addPuzzleTile(const AdapterScanwordItem& item)
{
    // The id is copied, because the item belongs to the caller's vector and the listener outlives
    // the call.
    const auto listener = [this, id = item.getId()](TileAction action, const ui::TouchEvent& event) {
        onTileTouch(id, action, event);
    };
    PuzzleTile& tile = options_.scanwordCreator(scanwordGroup_, {nextCell(), item, listener});
    tileList_.push_back(&tile);
    puzzleTiles_.push_back(&tile);
    loadCover(tile, item);
}

void TileList::loadCover(PuzzleTile& tile, const AdapterScanwordItem& item)
{
    // A downloaded cover is found here later only if getCover gives the same name as the one taken
    // from the url below.
    if (const File cached = COVERS / item.getCover(); with_.files.fileIsExists(cached))
        return tile.setCover(cached);
    tile.setCover();
    const File target = COVERS / FileSystem::getFileNameFromUrl(item.getUrl());
    // clean may remove the tile before the download ends, and the callback refers to it, hence the
    // guard. After an error the placeholder stays.
    with_.covers.add({item.getUrl(), target, guarded(tile, [&tile, target](bool isError) {
                          if (!isError)
                              tile.setCover(target);
                      })});
}

void TileList::fitScrollHeight()
{
    if (tileList_.empty())
        return;
    // Seven tiles of 104 in three columns, with a margin of 10 and a top padding of 8, put the
    // last at 8 + 2 * 114 = 236, so the height is 350.
    setScrollHeight(std::floor(tileList_.back()->y() + getTileSize() + options_.tileMarginBottom));
    // Read back and not computed, because isUpdateView compares the two for exact equality.
    heightAfterUpdate_ = scrollHeight();
}

void TileList::clean()
{
    // Both lists hold plain pointers to children of scanwordGroup_, so they must be emptied along
    // with it.
    tileList_.clear();
    puzzleTiles_.clear();
    scanwordGroup_.clear();
    timerLongTap_.cancel();

    // Read before the height is reset, which could move the content.
    const double position = contentPosition();
    setScrollHeight(height());
    heightAfterUpdate_ = height();
    scrollTo(position);
}

void TileList::setSeriesIsDownload(int seriesId)
{
    for (PuzzleTile* tile : puzzleTiles_)
        if (tile->getSeries() == seriesId)
            tile->isDownload(true);
}

void TileList::deleteScanword(int id)
{
    // The tile keeps its cell and only turns grey again. An unknown id changes nothing.
    const auto found = std::ranges::find(puzzleTiles_, id, &PuzzleTile::id);
    if (found == puzzleTiles_.end())
        return;
    (*found)->isDownload(false);
    (*found)->hideDeleteButton();
}

void TileList::showDeleteButtons()
{
    for (PuzzleTile* tile : puzzleTiles_)
        if (tile->isDownload())
            tile->showDeleteButton();
}

void TileList::hideDeleteButtons()
{
    for (PuzzleTile* tile : puzzleTiles_)
        tile->hideDeleteButton();
    deleteMode_ = false;
}

bool TileList::isDrag(const ui::TouchEvent& event) const
{
    return event.hasMovedBeyond(DpiLib::dpi(with_.device.info(), DRAG_THRESHOLD_POINTS));
}

void TileList::watchLongPress(const ui::TouchEvent& event)
{
    if (event.isOver() || isDrag(event))
        return timerLongTap_.cancel();
    // A second finger does not restart a timer that is already running.
    if (event.phase != ui::TouchPhase::Began || timerLongTap_.isActive())
        return;
    // The event is copied, since the reference is gone when the timer fires. The list then takes
    // the touch over: if its end still reached onTileTouch, deleteMode_ would make it hide the
    // buttons at once.
    timerLongTap_ = stage().clock().after(*this, LONG_PRESS, [this, event] {
        deleteMode_ = true;
        takeFocus(event);
        onLongPress();
    });
}

void TileList::onListTouch(const ui::TouchEvent& event)
{
    watchLongPress(event);
    options_.listener({event});
}

void TileList::onTileTouch(int id, TileAction action, const ui::TouchEvent& event)
{
    watchLongPress(event);
    if (event.phase == ui::TouchPhase::Began)
        scrollTo(contentPosition()); // A finger stops a list that is still gliding.
    else if (event.phase == ui::TouchPhase::Moved && isDrag(event))
        takeFocus(event);
    else if (event.isEnded() && action == TileAction::Tile && deleteMode_)
        hideDeleteButtons();
    else if (event.isEnded())
        options_.listener({event, action, id});
}

} // namespace kormela::catalogue
