/// A way to look at the catalogue: some of its puzzles in an order, read a page at a time.
#pragma once

#include "model/catalogue/CatalogRows.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace kormela {

class IFilterItem {
public:
    virtual ~IFilterItem() = default;

    /// Skips `offset` rows and gives at most `count`. Only the filter of one series reads `seriesId`.
    virtual std::vector<ScanwordRow> getScanwords(int offset, int count, std::optional<int> seriesId) const = 0;
};

struct FilterEntry {
    /// As the settings store it and analytics report it.
    QString name;
    std::shared_ptr<const IFilterItem> filter;
};

} // namespace kormela
