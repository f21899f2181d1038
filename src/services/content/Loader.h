/// The road from the splash to the home screen: fetches or updates the catalogue, opens it and synchronises.
#pragma once

#include "base/Lifetime.h"
#include "base/Signal.h"
#include "platform/File.h"

#include <QString>

namespace kormela {

class ApiServer;
class Catalog;
class Clock;
class ConfigManager;
class CrashLogs;
class Device;
class FileSystem;
class Http;
class LoaderHost;
class NativeUi;
class Synchronizer;
struct Deployment;
struct HttpResponse;

/// Runs once per start. It ends at home with an open catalogue, or with an alert whose button exits.
class Loader {
public:
    struct Collaborators {
        const Deployment& deployment;
        Clock& clock;
        Device& device;
        FileSystem& files;
        Http& http;
        NativeUi& nativeUi;
        Catalog& catalog;
        ConfigManager& configManager;
        ApiServer& apiServer;
        Synchronizer& synchronizer;
        CrashLogs& crashLogs;
        LoaderHost& host;
    };

    explicit Loader(const Collaborators& collaborators) : with_(collaborators) {}

    /// After `SPLASH_SCREEN_DELAY` runs `getVersion` when the device has a catalogue, else `getDataBase`.
    void start();
    /// Brings the catalogue on the device up to date.
    void getVersion();
    /// Downloads the whole catalogue: the first one into the documents folder, an update into the temporary one.
    void getDataBase(Folder dir = Folder::Documents);
    /// Nothing waits for it, and a failure keeps the earlier list.
    void getSaleFile();

    /// The road has ended, either way.
    Signal<> finished;

private:
    void onVersionEnded(const HttpResponse& response);
    void followVersion(double serverVersion);
    void onDataBaseEnded(const HttpResponse& response, const File& download);
    bool acceptDownload(const File& download);

    void openCatalog();
    void updateCatalog();
    void mergePendingCopy();
    void updateSolvedCount();

    void startFullSync();
    void startPlainSync();
    /// Whether the player still waits on the splash.
    bool isAwaited() const;

    void goHome();
    void checkAppVersion();
    void showNoDatabaseAlert();

    Collaborators with_;
    bool isFinished_ = false;
    bool isNoDatabaseAlertShown_ = false;
    Lifetime lifetime_;
};

} // namespace kormela
