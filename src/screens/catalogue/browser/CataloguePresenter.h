/// What the home screen and the screen of one series share: paging, and opening, downloading and deleting puzzles.
#pragma once

#include "base/Lifetime.h"
#include "engine/scenes/Navigator.h"
#include "model/catalogue/AdapterScanwordItem.h"
#include "model/catalogue/FilterManager.h"
#include "screens/catalogue/browser/IBarView.h"
#include "screens/catalogue/browser/ISeries.h"
#include "screens/catalogue/browser/SeriesDownload.h"

#include <optional>
#include <vector>

namespace kormela {
class AdManager;
class Catalog;
class ConfigManager;
class FilterList;
class Preferences;
class SaleManager;
} // namespace kormela

namespace kormela::catalogue {

/// It outlives its scenes, and so does the number of puzzles that it has loaded.
class CataloguePresenter {
public:
    static constexpr int PAGE_SIZE = 30;

    struct Collaborators {
        ui::Navigator& navigator;
        const Deployment& deployment;
        FileSystem& files;
        Http& http;
        Zip& zip;
        const Preferences& preferences;
        Catalog& catalog;
        FilterList& filterList;
        ConfigManager& config;
        const SaleManager& saleManager;
        AdManager& adManager;
    };

    explicit CataloguePresenter(const Collaborators& collaborators);
    virtual ~CataloguePresenter() = default;

    virtual void onShow(ui::Phase phase);

    // The tile list.
    void onReachBottom() { loadScanwords(PAGE_SIZE); }
    void onTapScanword(int id);
    void onTapComment(int id) { view_->showScanwordComments(id); }
    void onTapDeleteScanword(int id);

    // The download banner.
    void onOpenScanword();
    void onRetryDownload() { download_.retry(); }
    void onStopDownload() { download_.stop(); }

    // The popups.
    void onOpenSaleMessage();
    void onCloseSaleMessage() { report(u"salePopup"_qs, u"cancel"_qs); }
    void onCloseRemoveScanwordMessage();

    // The action bar.
    void onTapMenu();
    void onTapRating();
    void onTapFilter();

protected:
    /// The rows that a screen pages through.
    struct Source {
        FilterManager filterManager;
        std::optional<int> seriesId;
    };

    /// Takes the view of a new scene and offers it the popups that are due. `bar` may be null.
    void attach(Ref<ISeries> view, Ref<IBarView> bar, Source source);
    void selectFilter(const QString& name);
    const Collaborators& with() const { return with_; }

    virtual bool isDeleteTipDue() const;
    /// Asked only while the player has not paid for the removal of ads.
    virtual bool isInterstitialDue() const = 0;
    virtual void onEmptyPage() {}
    virtual void onDownloadStarted(const AdapterScanwordItem&) {}
    /// A tap that analytics may want to know of.
    virtual void report(const QString& /*area*/, const QString& /*item*/) {}

private:
    void reloadScanwords();
    void loadScanwords(int count);
    const AdapterScanwordItem* findItem(int id) const;
    void openScanword(const AdapterScanwordItem& item);
    void markOpened(int id);
    void downloadSeries(const AdapterScanwordItem& item);
    SeriesDownload::Listener downloadListener();
    void showOutcome(SeriesDownload::Outcome outcome);

    Collaborators with_;
    Ref<ISeries> view_;
    Ref<IBarView> bar_;
    Source source_;
    std::vector<AdapterScanwordItem> items_;
    SeriesDownload download_;
    /// The puzzle whose tap started the last download.
    std::optional<AdapterScanwordItem> awaitedItem_;
    Lifetime lifetime_;
};

} // namespace kormela::catalogue
