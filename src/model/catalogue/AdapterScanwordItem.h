/// One puzzle of the catalogue, as lists and tiles see it.
#pragma once

#include "model/catalogue/CatalogRows.h"

#include <QString>

#include <optional>

namespace kormela {

class FileSystem;
struct Deployment;

/// A puzzle is on the device when its folder holds its data file.
bool isOnDevice(const FileSystem& files, const ScanwordRow& row);

/// A value: the row as it was read.
class AdapterScanwordItem {
public:
    AdapterScanwordItem(ScanwordRow row, const FileSystem& files, const Deployment& deployment);

    const ScanwordRow& getData() const { return data_; }
    int getId() const { return data_.id; }
    int getSeries() const { return data_.series_id; }
    const QString& getLabel() const { return data_.name; }
    const QString& getPath() const { return data_.path; }
    /// The cover's file name.
    const QString& getCover() const { return data_.cover; }
    /// The cover's address on the content server.
    QString getUrl() const;
    /// Nothing for a puzzle never opened.
    std::optional<int> getPercent() const { return data_.percent; }
    std::optional<double> getMark() const { return data_.mark; }
    int getCommentsCount() const { return data_.comments_count.value_or(0); }
    /// Looks at the disk at each call.
    bool isDownload() const { return isOnDevice(*files_, data_); }

private:
    ScanwordRow data_;
    const FileSystem* files_;
    const Deployment* deployment_;
};

} // namespace kormela
