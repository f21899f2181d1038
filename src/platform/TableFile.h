/// The one table helper that needs files.
#pragma once

#include "base/Json.h"
#include "base/TableEx.h"
#include "platform/FileSystem.h"

namespace kormela::TableEx {

/// Empty when the file cannot be read or is not JSON.
inline Table getTableFromJsonFile(const FileSystem& files, const File& file)
{
    return fixIndexTable(json::decode(files.readFile(file)));
}

} // namespace kormela::TableEx
