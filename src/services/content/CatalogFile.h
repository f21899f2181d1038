/// Tells a catalogue from whatever else a server may send under its name.
#pragma once

#include "model/catalogue/Catalog.h"
#include "platform/File.h"

namespace kormela {

class FileSystem;

/// Opens a file that is a database with readable tables `scanword` and `series`, and adds the missing columns.
/// Otherwise `catalog` stays closed.
bool openCatalogFile(Catalog& catalog, const FileSystem& files, const File& file, Catalog::Role role);

bool isCatalogFile(const FileSystem& files, const File& file);

} // namespace kormela
