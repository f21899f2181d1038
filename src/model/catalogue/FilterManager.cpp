/*
 * Keeps filters in the order they were added and forwards page requests to the active one.
 * Activation looks only at the filters present at that moment, so they have to be loaded first.
 */
#include "model/catalogue/FilterManager.h"

#include <algorithm>
#include <utility>

namespace kormela {

// Appends to what is already there, and leaves the active filter as it is.
void FilterManager::loadFilterList(const std::vector<FilterEntry>& list)
{
    for (const FilterEntry& entry : list)
        addFilter(entry.name, entry.filter);
}

void FilterManager::addFilter(const QString& name, std::shared_ptr<const IFilterItem> filter)
{
    // Names are not checked for duplicates; a second entry of the same name is listed but cannot
    // be activated.
    filterList_.push_back({name, std::move(filter)});
}

QStringList FilterManager::getFilterList() const
{
    QStringList names;
    for (const FilterEntry& entry : filterList_)
        names << entry.name;
    return names;
}

void FilterManager::activateFilter(const QString& name)
{
    const auto found = std::ranges::find(filterList_, name, &FilterEntry::name);
    // A copy of the entry, not a pointer into the vector, which would dangle when a later
    // addFilter makes it grow.
    activeFilter_ = found == filterList_.end() ? std::nullopt : std::optional(*found);
}

std::optional<QString> FilterManager::getActiveFilter() const
{
    return activeFilter_ ? std::optional(activeFilter_->name) : std::nullopt;
}

std::vector<ScanwordRow> FilterManager::getScanwords(int offset, int count, std::optional<int> seriesId) const
{
    if (!activeFilter_)
        return {};
    return activeFilter_->filter->getScanwords(offset, count, seriesId);
}

} // namespace kormela
