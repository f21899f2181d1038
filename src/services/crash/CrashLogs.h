/// Reports errors to the crash endpoint, keeps the reports that were not accepted, and tells the player of a crash.
#pragma once

#include "base/Error.h"
#include "base/Lifetime.h"
#include "base/Signal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace kormela {

class Clock;
class Composite;
class Device;
class EventLoop;
class FileSystem;
class FirstSession;
class Http;
class NativeUi;
class NetworkConnection;
class SessionLog;
struct Deployment;
struct HttpRequest;
struct User;

/// No operation raises.
class CrashLogs {
public:
    struct Collaborators {
        const Deployment& deployment;
        EventLoop& loop;
        const Clock& clock;
        Device& device;
        FileSystem& files;
        Http& http;
        NetworkConnection& networkConnection;
        NativeUi& nativeUi;
        const User& user;
        const SessionLog& sessionLog;
        FirstSession& firstSession;
        Composite& analytics;
    };

    explicit CrashLogs(const Collaborators& collaborators) : with_(collaborators) {}

    /// Until `free` or the application's exit, every unhandled error is reported and answered with a dialog.
    void catchErrors();
    void free() { listening_.renew(); }
    void setIsShowExitDialog(bool isShown) { isShowExitDialog_ = isShown; }

    /// Sends the reports that earlier runs kept, one after another, until one is not accepted.
    void checkCache();

    /// Sends nothing in the simulator.
    void sendError(const QString& message, const QString& stackTrace = {});
    void sendError(const Failure& failure) { sendError(failure.message, failure.stackTrace); }

    /// Every call of `sendError`, on any platform. Unhandled errors are told by the event loop alone.
    Signal<const Failure&> errorReported;

private:
    void report(const Failure& failure);
    QByteArray reportBody(const Failure& failure) const;
    void countCrash();
    void showDialog();

    void post(HttpRequest request, std::function<void(bool isAccepted)> onEnded);
    void sendLogs(const HttpRequest& request);
    void sendFromQueue(QStringList fileNames);
    void createCacheFolder();
    void createCacheFile(const HttpRequest& request);
    void removeCacheFile(const QString& fileName);

    Collaborators with_;
    bool isShowExitDialog_ = true;
    Lifetime listening_;
    Lifetime lifetime_;
};

} // namespace kormela
