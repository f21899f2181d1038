/// What a presenter asks of any screen that shows puzzles as tiles.
#pragma once

#include "model/catalogue/AdapterScanwordItem.h"

#include <QString>

#include <vector>

namespace kormela::catalogue {

class ISeries {
public:
    virtual ~ISeries() = default;

    virtual bool isShowComingSoon() const = 0;
    /// Appends one page.
    virtual void addScanwords(const std::vector<AdapterScanwordItem>& items) = 0;
    /// A reload is about to begin.
    virtual void setIsUpdate() = 0;
    /// Also scrolls to the top.
    virtual void cleanScanwordList() = 0;
    virtual void setSeriesIsDownload(int seriesId, bool isDownload) = 0;
    /// Shows the puzzle as no longer on the device.
    virtual void deleteScanword(int id) = 0;

    virtual void startDownloadProgress() = 0;
    virtual void setDownloadProgress(double fraction) = 0;
    virtual void setDownloadPorgressComplete() = 0;
    virtual void showDownloadProgressError() = 0;
    virtual void showErrorUnzip() = 0;

    virtual void showSaleMessage() = 0;
    virtual void showRemoveScanwordMessage() = 0;
    virtual void showScanwordComments(int id) = 0;
    virtual void showAlert(const QString& text) = 0;
    virtual void setIsAllowSound(bool isAllowed) = 0;
};

} // namespace kormela::catalogue
