/*
 * Answers questions about one puzzle from its row, joining paths and addresses by plain
 * concatenation, so the separators must already be in the parts.
 */
#include "model/catalogue/AdapterScanwordItem.h"

#include "base/Constants.h"
#include "base/Deployment.h"
#include "platform/FileSystem.h"

#include <utility>

namespace kormela {

bool isOnDevice(const FileSystem& files, const ScanwordRow& row)
{
    return files.fileIsExists({row.path + SCANWORD_DATA_NAME});
}

// Keeps the addresses of both services, so they must outlive the item and its copies.
AdapterScanwordItem::AdapterScanwordItem(ScanwordRow row, const FileSystem& files, const Deployment& deployment)
    : data_(std::move(row)), files_(&files), deployment_(&deployment)
{}

QString AdapterScanwordItem::getUrl() const
{
    return deployment_->SERVER_PATH + u"covers/"_qs + data_.cover;
}

} // namespace kormela
