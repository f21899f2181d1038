/// The content as the build packed it, on a device that has downloaded all of it.
#pragma once

#include "base/Constants.h"
#include "desktop/Unpacker.h"
#include "model/catalogue/SQLiteHelper.h"
#include "support/TestPlatform.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace kormela {

struct ShippedContent : testing::Test, TestPlatform {
    ShippedContent()
    {
        download(DATABASE_NAME);
        catalog.open(files, {DATABASE_NAME});
        series = SQLiteHelper::select<SeriesRow>(catalog, u"SELECT * FROM series"_qs);
        puzzles = SQLiteHelper::select<ScanwordRow>(catalog, u"SELECT * FROM scanword"_qs);
        for (const SeriesRow& row : series) {
            const QTemporaryDir staging(dataFolder.filePath(u"staging"_qs));
            unpack({served(row.source), files.folderPath(Folder::Documents), staging.path(),
                    [](const QString&) { return true; }},
                   {});
        }
    }

    /// The full path of what the server offers under that name.
    static QString served(const QString& name) { return sharedFolder(u"content/scanword/"_qs) + name; }

    static QByteArray contentsOf(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        return file.readAll();
    }

    void download(const QString& name) { files.saveToFile({name}, contentsOf(served(name))); }

    Catalog catalog;
    std::vector<SeriesRow> series;
    std::vector<ScanwordRow> puzzles;
};

} // namespace kormela
