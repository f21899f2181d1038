/// Knows whether this run is the installation's first, and counts what happens in it.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace kormela {

class FileSystem;

/// Every operation but `close` raises `Error` before `init`.
class FirstSession {
public:
    explicit FirstSession(FileSystem& files) : files_(files) {}

    /// Answers `isFirstSession`.
    bool init();
    void close() { isFirstSession_ = false; }
    bool isFirstSession() const;

    /// The value is a number or a text.
    void setParam(const QString& name, const QJsonValue& value);
    void incParam(const QString& name, double amount = 1);
    const QJsonObject& getSessionLog() const;

private:
    void requireInit(const char* operation) const;

    FileSystem& files_;
    bool isInitialised_ = false;
    bool isFirstSession_ = false;
    QJsonObject counters_;
};

} // namespace kormela
