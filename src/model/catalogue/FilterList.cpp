/*
 * Builds the filters through which the catalogue is paged, and picks the one to start with. Most
 * of the work is left to SQL: a condition and an order are set into one page query, and the page's
 * bounds are bound at each call. The filter for downloaded puzzles instead walks the whole table
 * and asks the disk. The filters hold references to the catalogue and the file system, which must
 * outlive them.
 */
#include "model/catalogue/FilterList.h"

#include "model/catalogue/AdapterScanwordItem.h"
#include "model/catalogue/SQLiteHelper.h"
#include "model/settings/ConfigManager.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

namespace kormela {
namespace {

const QString ALL = u"all"_qs;
// Paging by LIMIT and OFFSET needs a fixed order; without one, a row could turn up on two pages or
// on none.
const QString NEWEST_FIRST = u"id DESC"_qs;

// Condition and order become part of the statement's text, so they must be fixed strings; values
// belong in "?" parameters.
QString pageQuery(const QString& condition, const QString& order = NEWEST_FIRST)
{
    return u"SELECT * FROM scanword WHERE %1 ORDER BY %2 LIMIT ? OFFSET ?"_qs.arg(condition, order);
}

class QueryFilter final : public IFilterItem {
public:
    QueryFilter(Catalog& catalog, QString query) : catalog_(catalog), query_(std::move(query)) {}

    std::vector<ScanwordRow> getScanwords(int offset, int count, std::optional<int>) const override
    {
        // LIMIT comes before OFFSET in the query, so the count is bound first: the third page of
        // 20 is {20, 40}.
        return SQLiteHelper::select<ScanwordRow>(catalog_, query_, {count, offset});
    }

private:
    Catalog& catalog_;
    QString query_;
};

class SeriesFilter final : public IFilterItem {
public:
    explicit SeriesFilter(Catalog& catalog) : catalog_(catalog) {}

    std::vector<ScanwordRow> getScanwords(int offset, int count, std::optional<int> seriesId) const override
    {
        // The parameter of the condition stands before those of the page, hence the series first.
        return SQLiteHelper::select<ScanwordRow>(catalog_, pageQuery(u"series_id = ?"_qs), {seriesId, count, offset});
    }

private:
    Catalog& catalog_;
};

/// The database does not know what is on the disk, so this one pages in memory.
class OnDeviceFilter final : public IFilterItem {
public:
    OnDeviceFilter(Catalog& catalog, const FileSystem& files) : catalog_(catalog), files_(files) {}

    std::vector<ScanwordRow> getScanwords(int offset, int count, std::optional<int>) const override
    {
        std::vector<ScanwordRow> page;
        int position = 0;
        for (auto& row : SQLiteHelper::select<ScanwordRow>(catalog_, u"SELECT * FROM scanword ORDER BY id DESC"_qs)) {
            // Checked before the disk is asked, so a full page costs no further lookups.
            if (std::ssize(page) >= count)
                break;
            // The position moves on only for puzzles on the device, so the offset counts those
            // alone. With offset 2 and count 2, the first two found get positions 0 and 1 and are
            // skipped, and the next two fill the page.
            if (isOnDevice(files_, row) && position++ >= offset)
                page.push_back(std::move(row));
        }
        return page;
    }

private:
    Catalog& catalog_;
    const FileSystem& files_;
};

std::vector<FilterEntry> playersFilters(Catalog& catalog, const FileSystem& files)
{
    const auto where = [&](const QString& condition, const QString& order = NEWEST_FIRST) {
        return std::make_shared<QueryFilter>(catalog, pageQuery(condition, order));
    };
    // A puzzle opened but without progress, at percent 0, is in neither "new" nor "began";
    // "new_began" does include it.
    return {
        {ALL, where(u"1"_qs)},
        {u"new"_qs, where(u"percent IS NULL"_qs)},
        {u"began"_qs, where(u"percent > 0 AND percent < 100"_qs)},
        // SQLite sorts NULL below every number, so the puzzles never opened come last.
        {u"new_began"_qs, where(u"percent IS NULL OR percent < 100"_qs, u"percent DESC, id DESC"_qs)},
        {u"ended"_qs, where(u"percent = 100"_qs)},
        {u"withoutDeleted"_qs, std::make_shared<OnDeviceFilter>(catalog, files)},
    };
}

} // namespace

FilterList::FilterList(Catalog& catalog, const FileSystem& files, const ConfigManager& configManager)
    : configManager_(configManager),
      list_(playersFilters(catalog, files)), single_{{u"series"_qs, std::make_shared<SeriesFilter>(catalog)}}
{}

QString FilterList::defaultFilter()
{
    // The setting is read once and kept, so a later change of it has no effect here. A stored
    // "series" gives "all" too, because that filter is not in the list searched.
    if (!defaultFilter_) {
        const QString stored = configManager_.getFilter();
        defaultFilter_ = std::ranges::find(list_, stored, &FilterEntry::name) != list_.end() ? stored : ALL;
    }
    return *defaultFilter_;
}

} // namespace kormela
