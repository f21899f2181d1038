/// What the home screen and the screen of one series both show: the tiles, the download banner and two popups.
#pragma once

#include "base/Color.h"
#include "base/Lifetime.h"
#include "engine/scenes/Navigator.h"
#include "screens/catalogue/banner/BannerDialog.h"
#include "screens/catalogue/browser/ISeries.h"
#include "screens/catalogue/tiles/ListScanwordsManager.h"

namespace kormela {
class AudioPlayer;
class BackEvent;
class NativeUi;
struct Panels;
class PopupMessage;
struct PopupEvent;
} // namespace kormela

namespace kormela::catalogue {

class Banner;
class CataloguePresenter;

/// A scene derives from it beside `ui::Scene`, and hands on its phases.
class CatalogueView : public virtual ISeries {
public:
    struct Collaborators {
        ui::Navigator& navigator;
        const Deployment& deployment;
        TileList::Collaborators list;
        Banner& banner;
        NativeUi& nativeUi;
        AudioPlayer& audioPlayer;
        Panels& panels;
        BackEvent& backEvent;
    };

protected:
    struct Look {
        double tileMarginBottom = 0;
        ICommingSoonCreator comingSoonCreator;
        /// Without them the popups have their usual window, whose outline is of its colour.
        std::optional<Color> popupColor;
        std::optional<Color> popupBorderColor;
    };

    CatalogueView(const Collaborators& collaborators, CataloguePresenter& presenter)
        : with_(collaborators), presenter_(presenter)
    {}

    /// Fills the screen below the action bar with the list.
    void addList(ui::Group& view, Look look);
    void showList(ui::Phase phase);
    void hideList(ui::Phase phase);
    void playButtonSound() const;

    const Collaborators& with() const { return with_; }
    ListScanwordsManager& list() const { return *list_; }

    bool isShowComingSoon() const override { return list_->isShowCommingSoon(); }
    void addScanwords(const std::vector<AdapterScanwordItem>& items) override;
    void cleanScanwordList() override;
    void setSeriesIsDownload(int seriesId, bool) override { list_->setSeriesIsDownload(seriesId); }
    void deleteScanword(int id) override { list_->deleteScanword(id); }
    void startDownloadProgress() override;
    void setDownloadProgress(double fraction) override;
    void setDownloadPorgressComplete() override;
    void showDownloadProgressError() override;
    void showErrorUnzip() override;
    void showSaleMessage() override;
    void showRemoveScanwordMessage() override;
    void showScanwordComments(int id) override;
    void showAlert(const QString& text) override;
    void setIsAllowSound(bool isAllowed) override { isAllowSound_ = isAllowed; }

private:
    void onListTouch(const ListTouchEvent& event);
    void onTileTap(TileAction action, int id);
    void loadMoreNearBottom();
    void onBannerStatus(BannerStatus status);
    /// Below the first popup, while there is one.
    void addPopup(const QString& title, const QString& text, std::function<void(const PopupEvent&)> listener);

    Collaborators with_;
    CataloguePresenter& presenter_;
    ui::Group* view_ = nullptr;
    ListScanwordsManager* list_ = nullptr;
    std::optional<Color> popupColor_;
    std::optional<Color> popupBorderColor_;
    Ref<PopupMessage> firstPopup_;
    bool isAllowSound_ = false;
};

} // namespace kormela::catalogue
