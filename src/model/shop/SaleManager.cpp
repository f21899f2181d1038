/*
 * Reads the sale schedule from its file and looks for the entry whose span holds the present
 * moment. The other questions build on that entry: whether a sale runs, its discount, its end and
 * the time left. Moments stay texts in the entries and become Unix time through `readMoment` when
 * they are compared.
 */
#include "model/shop/SaleManager.h"

#include "base/Constants.h"
#include "base/Json.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/FileSystem.h"

#include <QRegularExpression>

#include <ctime>

namespace kormela {
namespace {

const QString NO_DISCOUNT = u"0"_qs;
// Without a time of day neither text fits `readMoment`, so both become the first local midnight of
// 1970 and the span is a single second.
const SaleEntry NEVER_CURRENT{u"01.01.1970"_qs, u"01.01.1970"_qs, QString()};

/// Unlike `QDateTime`, `mktime` takes "24:00" and a time that the change to summer time skips.
UnixTime localTime(int year, int month, int day, int hour, int minute)
{
    constexpr int TM_FIRST_YEAR = 1900;
    std::tm parts{};
    parts.tm_year = year - TM_FIRST_YEAR;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    // A negative value lets `mktime` find out by itself whether summer time holds at that moment.
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

UnixTime readMoment(const QString& text)
{
    // Any single character may separate day, month and year, but the time must follow after white
    // space.
    static const QRegularExpression shape(uR"((\d+).(\d+).(\d+)\s+(\d+):(\d+))"_qs,
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = shape.match(text);
    // An unreadable start thus lies far in the past, while an unreadable finish keeps the entry
    // from being current.
    if (!match.hasMatch())
        return localTime(1970, 1, 1, 0, 0);
    const auto part = [&](int index) { return match.capturedView(index).toInt(); };
    return localTime(part(3), part(2), part(1), part(4), part(5));
}

} // namespace

SaleManager::SaleManager(const FileSystem& files, const Clock& clock, const Device& device)
    : files_(files), clock_(clock), device_(device)
{}

std::vector<SaleEntry> SaleManager::getSaleDate() const
{
    const QJsonValue schedule = json::decode(files_.readFile({SCANWORD_SALE_NAME}));
    // A schedule without a "list" gives no entries instead; neither case yields a sale.
    if (schedule.isUndefined())
        return {NEVER_CURRENT};

    std::vector<SaleEntry> entries;
    for (const QJsonValue entry : schedule[u"list"].toArray())
        entries.push_back({entry[u"start"].toString(), entry[u"finish"].toString(), json::toText(entry[u"discount"])});
    return entries;
}

std::optional<SaleEntry> SaleManager::getCurrentSaleData() const
{
    return currentSaleAt(clock_.unixTime());
}

std::optional<SaleEntry> SaleManager::currentSaleAt(UnixTime now) const
{
    for (SaleEntry& entry : getSaleDate()) {
        // With a finish of 18:00 the sale still runs at 18:00:00 and is over at 18:00:01. Where
        // entries overlap, the first in the list wins.
        entry.isSale = readMoment(entry.start) <= now && now <= readMoment(entry.finish);
        if (entry.isSale)
            return entry;
    }
    return std::nullopt;
}

bool SaleManager::isSaleTime() const
{
    return !device_.info().isIos() && getCurrentSaleData().has_value();
}

QString SaleManager::getDiscount() const
{
    if (device_.info().isIos())
        return {};
    const auto sale = getCurrentSaleData();
    // An entry that names no discount also gives "0", even though `isSaleTime` is true for it.
    return sale ? sale->discount.value_or(NO_DISCOUNT) : NO_DISCOUNT;
}

UnixTime SaleManager::getSaleFinish() const
{
    const auto sale = getCurrentSaleData();
    return sale ? readMoment(sale->finish) : 0;
}

std::optional<Seconds> SaleManager::getSaleTimeLeft() const
{
    if (device_.info().isIos())
        return std::nullopt;
    const UnixTime now = clock_.unixTime();
    const auto sale = currentSaleAt(now);
    // In the very last second of a sale this is zero seconds, not nothing.
    return sale ? std::optional(Seconds(readMoment(sale->finish) - now)) : std::nullopt;
}

} // namespace kormela
