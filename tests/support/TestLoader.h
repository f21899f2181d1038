/// The loader over the real services, with screens that record what they are asked. For tests that link the services.
#pragma once

#include "base/Constants.h"
#include "model/settings/ConfigManager.h"
#include "services/api/ApiServer.h"
#include "services/content/Loader.h"
#include "services/content/LoaderHost.h"
#include "services/sync/Synchronizer.h"
#include "support/TestCatalog.h"
#include "support/TestPlatform.h"
#include "support/TestTelemetry.h"

#include <gtest/gtest.h>

namespace kormela {

struct TestLoader : testing::Test, TestPlatform, LoaderHost {
    bool isSplashCurrent() const override { return !screens.contains(u"home"); }
    void goHome() override { screens << u"home"_qs; }
    void showNewVersion() override { screens << u"newVersion"_qs; }

    /// The API is always reached through `http`.
    Loader makeLoader(Http& contentClient)
    {
        return Loader({deployment, clock, device, files, contentClient, nativeUi, catalog, config, api, synchronizer,
                       telemetry.crashLogs, *this});
    }

    /// A catalogue file as the server publishes it, without a column for progress.
    QByteArray published(int version, int puzzleCount)
    {
        const File file{u"published"_qs, Folder::Caches};
        Catalog made;
        createTestCatalog(made, files, puzzleCount, file);
        made.execute(u"UPDATE version SET code = ?"_qs, {version});
        made.execute(u"ALTER TABLE scanword DROP COLUMN percent"_qs);
        made.close();
        const QByteArray bytes = files.readFile(file);
        files.removeFile(file);
        return bytes;
    }

    /// Version 1 with two puzzles, of which the first is solved.
    void installCatalog()
    {
        createTestCatalog(catalog, files, 2);
        catalog.execute(u"UPDATE scanword SET percent = 100 WHERE id = 1"_qs);
        catalog.close();
    }

    /// Raises when the open catalogue has no column for progress.
    qint64 unsolvedCount()
    {
        return SQLiteHelper::selectInteger(catalog, u"SELECT COUNT(*) FROM scanword WHERE percent IS NULL"_qs);
    }

    /// The first sentence of each alert.
    QStringList alertTexts() const
    {
        QStringList texts;
        for (const Alert& alert : nativeUi.alerts)
            texts << alert.text.section(u'.', 0, 0);
        return texts;
    }

    static inline const QString NO_DATABASE = u"Не удалось найти базу данных"_qs;
    static inline const QString DOWNLOAD_FAILED = u"Не удаётся загрузить базу данных"_qs;

    QStringList screens;
    User user;
    Catalog catalog;
    ConfigManager config{files, clock, catalog};
    TestTelemetry telemetry{*this, user};
    ApiServer api{deployment, http, nativeUi, catalog, user};
    Synchronizer synchronizer{{api, config, catalog, preferences, clock, user}};
};

} // namespace kormela
