/*
 * Gathers the events of the run as JSON entries, each with a type, options and the uptime at which
 * it was added. Every recording method ends in `add`, which strips the options with
 * `withoutHashes` before they are stored, so `getJsonLogs` can encode the list as it stands.
 * Entries are not removed, and the list grows as the run goes on.
 */
#include "services/crash/SessionLog.h"

#include "base/Json.h"
#include "platform/Clock.h"

namespace kormela {
namespace {

// Works on copies and returns them, so the caller's value stays unchanged.
// `{"a":[{"hash":"k","b":1}]}` becomes `{"a":[{"b":1}]}`.
QJsonValue withoutHashes(const QJsonValue& value)
{
    if (value.isArray()) {
        QJsonArray items = value.toArray();
        for (QJsonValueRef item : items)
            item = withoutHashes(item);
        return items;
    }
    if (value.isObject()) {
        QJsonObject members = value.toObject();
        members.remove(u"hash");
        for (QJsonValueRef member : members)
            member = withoutHashes(member);
        return members;
    }
    return value;
}

QJsonObject sceneRequest(const QString& sceneName, const QJsonObject& options)
{
    return {{"scenename", sceneName}, {"options", options}};
}

} // namespace

void SessionLog::touch(const QString& name, double x, double y)
{
    add(u"touch"_qs, {{"name", name.isEmpty() ? u"unknown"_qs : name}, {"x", x}, {"y", y}});
}

void SessionLog::gotoScene(const QString& sceneName, const QJsonObject& options)
{
    add(u"gotoScene"_qs, sceneRequest(sceneName, options));
}

void SessionLog::showOverlay(const QString& sceneName, const QJsonObject& options)
{
    add(u"showOverlay"_qs, sceneRequest(sceneName, options));
}

QByteArray SessionLog::getJsonLogs() const
{
    return json::encode(entries_);
}

void SessionLog::add(const QString& type, const QJsonObject& options)
{
    const qint64 time = clock_.uptime().count();
    entries_.append(QJsonObject{{"type", type}, {"options", withoutHashes(options)}, {"time", time}});
}

} // namespace kormela
