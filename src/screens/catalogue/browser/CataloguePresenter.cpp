/*
 * Runs the list of scanwords between the filters, the catalogue database and the view. `attach`
 * has to come first, as it supplies the view and the source that the other methods use. Pages of
 * rows become items, kept in `items_` in the order in which the view received them, and taps come
 * back as ids that are looked up there. A tap opens a scanword that is already on the device;
 * otherwise it downloads the whole series, and the view later calls `onOpenScanword` to open the
 * one that was tapped.
 */
#include "screens/catalogue/browser/CataloguePresenter.h"

#include "kit/navigation/Wait.h"
#include "kit/routes/PuzzleRoutes.h"
#include "kit/routes/ShopRoutes.h"
#include "model/catalogue/SQLiteHelper.h"
#include "model/settings/ConfigManager.h"
#include "model/shop/SaleManager.h"
#include "platform/FileSystem.h"
#include "platform/Preferences.h"
#include "services/ads/AdManager.h"

#include <algorithm>

namespace kormela::catalogue {

CataloguePresenter::CataloguePresenter(const Collaborators& collaborators)
    : with_(collaborators), download_(with_.http, with_.zip, with_.files, with_.deployment, downloadListener())
{}

void CataloguePresenter::attach(Ref<ISeries> view, Ref<IBarView> bar, Source source)
{
    view_ = std::move(view);
    bar_ = std::move(bar);
    source_ = std::move(source);
    if (with_.saleManager.isSaleTime())
        view_->showSaleMessage();
    if (isDeleteTipDue())
        view_->showRemoveScanwordMessage();
}

bool CataloguePresenter::isDeleteTipDue() const
{
    // Due at every `attach` until the player closes the tip, which sets this flag.
    return !with_.config.getRemoveHint();
}

void CataloguePresenter::onShow(ui::Phase phase)
{
    if (phase != ui::Phase::Will)
        return;
    // Read again before each showing, because solving or downloading may have changed the rows
    // meanwhile.
    reloadScanwords();
    view_->setIsAllowSound(with_.config.getSound());
}

void CataloguePresenter::selectFilter(const QString& name)
{
    source_.filterManager.activateFilter(name);
    // Emptied before the reload, so that it asks for a first page of the new filter and not for as
    // many items as the old one had.
    items_.clear();
    view_->cleanScanwordList();
    reloadScanwords();
}

void CataloguePresenter::reloadScanwords()
{
    const int held = static_cast<int>(items_.size());
    if (held > 0) {
        items_.clear();
        view_->setIsUpdate();
    }
    // Less than a first page was all that there was then. There may be more now, and nothing to scroll to reach it.
    const bool heldFirstPage = held >= PAGE_SIZE - 1;
    // With a `PAGE_SIZE` of 20, 35 held items are asked for again as 35, and 19 as 19. Holding 7
    // asks for 20, or for 19 when the "coming soon" tile takes a place, which is why 19 already
    // counts as a full first page.
    loadScanwords(heldFirstPage ? held : PAGE_SIZE - (view_->isShowComingSoon() ? 1 : 0));
}

void CataloguePresenter::loadScanwords(int count)
{
    std::vector<AdapterScanwordItem> page;
    // The number of items held is the offset of the next page, so `items_` must keep every row
    // that was loaded.
    for (ScanwordRow& row :
         source_.filterManager.getScanwords(static_cast<int>(items_.size()), count, source_.seriesId))
        page.emplace_back(std::move(row), with_.files, with_.deployment);
    if (page.empty())
        return onEmptyPage();
    items_.insert(items_.end(), page.begin(), page.end());
    view_->addScanwords(page);
}

const AdapterScanwordItem* CataloguePresenter::findItem(int id) const
{
    const auto found = std::ranges::find(items_, id, &AdapterScanwordItem::getId);
    // Points into `items_`, so it holds only until the list is next changed. Whatever outlives the
    // call takes a copy.
    return found == items_.end() ? nullptr : &*found;
}

void CataloguePresenter::onTapScanword(int id)
{
    const AdapterScanwordItem* item = findItem(id);
    if (!item)
        return;
    if (item->isDownload())
        openScanword(*item);
    else
        downloadSeries(*item);
}

void CataloguePresenter::onTapDeleteScanword(int id)
{
    const AdapterScanwordItem* item = findItem(id);
    if (!item)
        return;
    // Only the files go. The item stays in `items_`, so the offset of the next page does not
    // shift.
    with_.files.deleteFolder({item->getPath()});
    view_->deleteScanword(id);
}

void CataloguePresenter::onOpenScanword()
{
    if (awaitedItem_)
        openScanword(*awaitedItem_);
}

void CataloguePresenter::openScanword(const AdapterScanwordItem& item)
{
    // The item is captured by value, since a reload may replace the list before the overlay calls
    // back.
    func::showOverlay(with_.navigator, lifetime_, [this, item] {
        if (!item.getPercent())
            markOpened(item.getId());
        // Asked first, because the puzzle screen marks its tutorial as seen the moment it shows it.
        const bool showsAd = !with_.preferences.isSet(PREFERENCE_REMOVE_AD) && isInterstitialDue();
        with_.navigator.removeScene(routes::SceneGrid);
        with_.navigator.gotoScene(routes::SceneGrid, {.pathToScanword = item.getPath(), .scanword_id = item.getId()});
        if (showsAd)
            with_.adManager.show(AdType::Interstitial);
    });
}

void CataloguePresenter::markOpened(int id)
{
    // Progress from another device may have arrived since the tile's row was read.
    SQLiteHelper::execQuery(with_.catalog, u"UPDATE scanword SET percent = ? WHERE id = ? AND percent IS NULL"_qs,
                            {PERCENT_OPENED, id});
}

void CataloguePresenter::downloadSeries(const AdapterScanwordItem& item)
{
    const auto series = SQLiteHelper::selectFirst<SeriesRow>(
        with_.catalog,
        u"SELECT series.* FROM scanword JOIN series ON series.id = scanword.series_id WHERE scanword.id = ?"_qs,
        {item.getId()});
    // The catalogue may no longer have the row behind a tile; then nothing starts and the awaited
    // item stays as it was.
    if (!series)
        return view_->showAlert(
            u"Этот сканворд исчез в неизвестном направление, но у нас много других. Попробуйте загрузить другой."_qs);
    awaitedItem_ = item;
    // The progress display comes before the start, so that the first report has somewhere to go.
    view_->startDownloadProgress();
    download_.start(*series);
    onDownloadStarted(item);
}

SeriesDownload::Listener CataloguePresenter::downloadListener()
{
    return {.onProgress = [this](double fraction) { view_->setDownloadProgress(fraction); },
            .onEnded = [this](SeriesDownload::Outcome outcome) { showOutcome(outcome); },
            .onUnpacked =
                [this](int seriesId) {
                    if (view_)
                        view_->setSeriesIsDownload(seriesId, true);
                }};
}

void CataloguePresenter::showOutcome(SeriesDownload::Outcome outcome)
{
    switch (outcome) {
    case SeriesDownload::Outcome::Complete:
        // Completion does not open the scanword; that waits for `onOpenScanword`.
        return view_->setDownloadPorgressComplete();
    case SeriesDownload::Outcome::NetworkError:
        return view_->showDownloadProgressError();
    case SeriesDownload::Outcome::UnzipError:
        return view_->showErrorUnzip();
    }
}

void CataloguePresenter::onOpenSaleMessage()
{
    with_.navigator.gotoScene(routes::shop, {.source = u"sale_popup"_qs});
    report(u"salePopup"_qs, u"buy"_qs);
}

void CataloguePresenter::onCloseRemoveScanwordMessage()
{
    with_.config.setRemoveHint(true);
}

void CataloguePresenter::onTapMenu()
{
    // The bar may be absent or gone; the tap is reported all the same.
    if (bar_)
        bar_->showSlideMenu();
    report(u"actionBar"_qs, u"menu"_qs);
}

void CataloguePresenter::onTapRating()
{
    if (bar_)
        bar_->showLeaderboards();
    report(u"actionBar"_qs, u"leaderboards"_qs);
}

void CataloguePresenter::onTapFilter()
{
    const FilterManager& filters = source_.filterManager;
    // An empty name tells the bar that no filter is active.
    if (bar_)
        bar_->showFilters(filters.getActiveFilter().value_or(QString()), filters.getFilterList());
    report(u"actionBar"_qs, u"filter"_qs);
}

} // namespace kormela::catalogue
