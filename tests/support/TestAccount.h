/// The stores and online services of one device, for tests. It starts signed in, with a catalogue of puzzles.
#pragma once

#include "model/catalogue/ScanwordStorage.h"
#include "model/settings/ConfigManager.h"
#include "services/api/ApiServer.h"
#include "services/sync/Synchronizer.h"
#include "support/TestCatalog.h"
#include "support/TestPlatform.h"

namespace kormela {

struct TestAccount {
    TestAccount(TestPlatform& phone, Http& http, int puzzleCount = 3)
        : config(phone.files, phone.clock, catalog), storage(catalog, phone.clock),
          api(phone.deployment, http, phone.nativeUi, catalog, user,
              [this](const Failure& failure) { crashReports << failure.message; }),
          sync({api, config, catalog, phone.preferences, phone.clock, user,
                [this](const QString& type) { hintLog << type; }})
    {
        createTestCatalog(catalog, phone.files, puzzleCount);
    }

    /// Plays a puzzle up to those clues, after which it waits for upload.
    void play(int id, const QString& words, int percent)
    {
        storage.saveWords(id, words);
        storage.setPercentComplete(id, percent);
    }
    ScanwordRow row(int id) const { return storage.getScanwordDataById(id).value(); }
    qint64 waitingCount()
    {
        return SQLiteHelper::selectInteger(catalog, u"SELECT COUNT(*) FROM scanword WHERE is_sync = 0"_qs);
    }
    /// A callback that appends to `failures`.
    Synchronizer::Callback record()
    {
        return [this](const SyncResult& result) { failures.push_back(result.isError); };
    }

    User user{.id = u"7"_qs, .hash = u"t0ken"_qs};
    Catalog catalog;
    ConfigManager config;
    ScanwordStorage storage;
    ApiServer api;
    Synchronizer sync;
    QStringList crashReports;
    QStringList hintLog;
    std::vector<bool> failures;
};

} // namespace kormela
