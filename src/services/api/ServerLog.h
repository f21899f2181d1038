/// Reports changes of the hint balance to the API server, and keeps the reports that the network lost.
#pragma once

#include "base/Lifetime.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

namespace kormela {

class Clock;
class Device;
class FileSystem;
class Http;
struct Deployment;
struct User;

struct HintLogResult {
    bool isError = false;
    QString message;
};

class ServerLog {
public:
    using HintGetter = std::function<std::optional<double>()>;
    using Callback = std::function<void(const HintLogResult&)>;

    ServerLog(const Deployment& deployment, Http& http, FileSystem& files, const Clock& clock, const Device& device,
              const User& user);

    void setHintGetter(HintGetter getter) { hintGetter_ = std::move(getter); }
    /// Lets `logHints` send in the simulator too.
    void setTestMode() { isTestMode_ = true; }

    /// Raises `Error` before `setHintGetter`. The entry is delivered whatever becomes of the callback's owner.
    void logHints(Owner owner, const QString& type, Callback callback, const QJsonObject& extra = {});
    void logHints(const QString& type, const QJsonObject& extra = {}) { logHints({}, type, {}, extra); }

    /// Deletes the queue's folder; entries already in memory are still sent.
    void clearCashe();

private:
    QString entryUrl(const QString& type, const QJsonObject& extra, const QString& uniqueId) const;
    void loadQueue();
    void enqueue(const QString& uniqueId, const QString& url);
    void dequeue(const QString& uniqueId);
    void drainQueue();

    const Deployment& deployment_;
    Http& http_;
    FileSystem& files_;
    const Clock& clock_;
    const Device& device_;
    const User& user_;

    HintGetter hintGetter_;
    bool isTestMode_ = false;
    bool isQueueLoaded_ = false;
    /// Whole addresses by unique id.
    QMap<QString, QString> queue_;
    int failuresInARow_ = 0;
    Lifetime lifetime_;
};

} // namespace kormela
