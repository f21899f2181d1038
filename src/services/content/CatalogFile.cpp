#include "services/content/CatalogFile.h"

#include "model/catalogue/SQLiteHelper.h"
#include "platform/FileSystem.h"

#include <QDebug>

namespace kormela {
namespace {

bool openChecked(Catalog& catalog, const FileSystem& files, const File& file, Catalog::Role role)
{
    if (!files.fileIsExists(file) || !catalog.open(files, file, role))
        return false;
    try {
        catalog.execute(u"SELECT (SELECT COUNT(*) FROM scanword), (SELECT COUNT(*) FROM series)"_qs);
        return true;
    } catch (const SqlError& error) {
        qWarning().noquote() << file.name << "is no catalogue:" << error.what();
        catalog.close();
        return false;
    }
}

} // namespace

bool openCatalogFile(Catalog& catalog, const FileSystem& files, const File& file, Catalog::Role role)
{
    if (!openChecked(catalog, files, file, role))
        return false;
    SQLiteHelper::addMissingColumns(catalog);
    return true;
}

bool isCatalogFile(const FileSystem& files, const File& file)
{
    Catalog catalog;
    return openChecked(catalog, files, file, Catalog::Role::Main);
}

} // namespace kormela
