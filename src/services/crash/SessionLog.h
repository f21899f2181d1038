/// What has happened in this run, kept in memory for the crash reports.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace kormela {

class Clock;

/// A member named "hash" is left out of every entry, at any depth: it is the key to the player's account.
class SessionLog {
public:
    explicit SessionLog(const Clock& clock) : clock_(clock) {}

    /// To be called when a touch begins or ends on a button. The name is its label, or else its id, or else empty.
    void touch(const QString& name, double x, double y);
    // To be called when a scene or an overlay is asked for.
    void gotoScene(const QString& sceneName, const QJsonObject& options = {});
    void showOverlay(const QString& sceneName, const QJsonObject& options = {});

    void hideOverlay(const QJsonObject& options) { add(u"hideOverlay"_qs, options); }
    void adEvent(const QJsonObject& options) { add(u"adEvent"_qs, options); }
    void sysyemEvent(const QJsonObject& options) { add(u"systemEvent"_qs, options); }
    void variablesState(const QJsonObject& variables) { add(u"variablesState"_qs, variables); }
    void errorLoadModule(const QJsonObject& options) { add(u"loadModule"_qs, options); }

    QByteArray getJsonLogs() const;

private:
    void add(const QString& type, const QJsonObject& options);

    const Clock& clock_;
    QJsonArray entries_;
};

} // namespace kormela
