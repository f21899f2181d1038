/// An ordered set of filters, through one of which a screen pages.
#pragma once

#include "model/catalogue/IFilterItem.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace kormela {

class FilterManager {
public:
    /// No filter is active at first.
    explicit FilterManager(const std::vector<FilterEntry>& list = {}) { loadFilterList(list); }

    void loadFilterList(const std::vector<FilterEntry>& list);
    void addFilter(const QString& name, std::shared_ptr<const IFilterItem> filter);
    QStringList getFilterList() const;

    /// The first entry of that name; an unknown name leaves none active.
    void activateFilter(const QString& name);
    std::optional<QString> getActiveFilter() const;

    /// No rows without an active filter.
    std::vector<ScanwordRow> getScanwords(int offset, int count, std::optional<int> seriesId = {}) const;

private:
    std::vector<FilterEntry> filterList_;
    std::optional<FilterEntry> activeFilter_;
};

} // namespace kormela
