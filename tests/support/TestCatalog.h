/// Real catalogue files for tests.
#pragma once

#include "base/Constants.h"
#include "model/catalogue/SQLiteHelper.h"

namespace kormela {

/// Adds the puzzle "Puzzle <id>" with the folder "<series>/<id>/" and the cover "<id>.png".
inline void addTestPuzzle(Catalog& catalog, int id, int seriesId = 1)
{
    catalog.execute(u"INSERT INTO scanword (id, name, path, cover, series_id, status) VALUES (?, ?, ?, ?, ?, 0)"_qs,
                    {id, u"Puzzle %1"_qs.arg(id), u"%1/%2/"_qs.arg(seriesId).arg(id), u"%1.png"_qs.arg(id), seriesId});
}

/// Opens a new, migrated catalogue of version 1 whose one series holds the puzzles 1 to `puzzleCount`.
inline void createTestCatalog(Catalog& catalog, const FileSystem& files, int puzzleCount,
                              const File& file = {DATABASE_NAME})
{
    // The role of a copy does not wait for the disk.
    catalog.open(files, file, Catalog::Role::UpdateCopy);
    catalog.transaction([&] {
        catalog.execute(u"CREATE TABLE scanword (id INTEGER PRIMARY KEY, name TEXT, path TEXT, cover TEXT, "
                        "series_id INTEGER, status INTEGER)"_qs);
        catalog.execute(u"CREATE TABLE series (id INTEGER PRIMARY KEY, name TEXT, source TEXT)"_qs);
        catalog.execute(u"CREATE TABLE version (code INTEGER)"_qs);
        catalog.execute(u"INSERT INTO series VALUES (1, 'Series 1', 'series/1.zip')"_qs);
        catalog.execute(u"INSERT INTO version VALUES (1)"_qs);
        SQLiteHelper::addMissingColumns(catalog);
        for (int id = 1; id <= puzzleCount; ++id)
            addTestPuzzle(catalog, id);
    });
}

} // namespace kormela
