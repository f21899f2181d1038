/// The catalogue's filters, and the one to start with. One lives for the whole run.
#pragma once

#include "model/catalogue/IFilterItem.h"

#include <QString>

#include <optional>
#include <vector>

namespace kormela {

class Catalog;
class ConfigManager;
class FileSystem;

class FilterList {
public:
    FilterList(Catalog& catalog, const FileSystem& files, const ConfigManager& configManager);

    /// The six that the player chooses from, in the order they are offered.
    const std::vector<FilterEntry>& list() const { return list_; }
    /// Only "series".
    const std::vector<FilterEntry>& single() const { return single_; }

    /// The stored choice as it was when this was first asked; "all" when that is none of `list`.
    QString defaultFilter();

private:
    const ConfigManager& configManager_;
    std::vector<FilterEntry> list_;
    std::vector<FilterEntry> single_;
    std::optional<QString> defaultFilter_;
};

} // namespace kormela
