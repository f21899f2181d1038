/// Tells whether a sale runs, from the schedule that the content server publishes.
#pragma once

#include "base/Time.h"

#include <QString>

#include <optional>
#include <vector>

namespace kormela {

class Clock;
class Device;
class FileSystem;

struct SaleEntry {
    /// "DD.MM.YYYY HH:MM" in local time. Both moments belong to the sale.
    QString start;
    QString finish;
    /// In percent. It stays a text because it is part of the product ids.
    std::optional<QString> discount;
    bool isSale = false;
};

/// Every question reads the file anew, so a schedule that arrives while the game runs counts at once.
class SaleManager {
public:
    SaleManager(const FileSystem& files, const Clock& clock, const Device& device);

    std::vector<SaleEntry> getSaleDate() const;
    /// The first entry that holds the present moment, on any platform.
    std::optional<SaleEntry> getCurrentSaleData() const;

    /// Never on iOS.
    bool isSaleTime() const;
    /// "0" without a sale; empty on iOS.
    QString getDiscount() const;
    /// 0 without a sale.
    UnixTime getSaleFinish() const;
    /// Until the end of the current sale, from one reading of the clock and the list, so never below zero. Never on
    /// iOS.
    std::optional<Seconds> getSaleTimeLeft() const;

private:
    std::optional<SaleEntry> currentSaleAt(UnixTime now) const;

    const FileSystem& files_;
    const Clock& clock_;
    const Device& device_;
};

} // namespace kormela
