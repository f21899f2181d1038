#include "services/api/ServerLog.h"

#include "base/Deployment.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Text.h"
#include "model/settings/User.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/FileSystem.h"
#include "platform/Http.h"

#include <QDebug>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QStringList>

#include <iterator>
#include <utility>

namespace kormela {
namespace {

const File QUEUE_FOLDER{u"logs"_qs};
constexpr qsizetype QUEUE_LIMIT = 1000;
constexpr int FAILURE_LIMIT = 5;
constexpr int LARGEST_ID_SUFFIX = 1'000'000;

HintLogResult resultOf(const HttpResponse& response)
{
    if (response.isError)
        return {.isError = true};
    const QJsonValue answer = json::decode(response.body);
    return {answer[u"state"].toString() != u"ok", json::toText(answer[u"message"]).value_or(QString())};
}

} // namespace

ServerLog::ServerLog(const Deployment& deployment, Http& http, FileSystem& files, const Clock& clock,
                     const Device& device, const User& user)
    : deployment_(deployment), http_(http), files_(files), clock_(clock), device_(device), user_(user)
{}

void ServerLog::logHints(Owner owner, const QString& type, Callback callback, const QJsonObject& extra)
{
    if (!hintGetter_)
        throw Error(u"Не установлен геттер подсказок. Используйте .setHintGetter"_qs);
    if (device_.info().isSimulator() && !isTestMode_)
        return;
    if (!std::exchange(isQueueLoaded_, true))
        loadQueue();

    const QString uniqueId = QString::number(clock_.unixTime()) +
                             QString::number(QRandomGenerator::global()->bounded(1, LARGEST_ID_SUFFIX + 1));
    const QString url = entryUrl(type, extra, uniqueId);
    http_.request(lifetime_, {.url = url}, [this, owner, callback, uniqueId, url](const HttpResponse& response) {
        if (callback && owner.isAlive())
            callback(resultOf(response));
        if (response.isError)
            enqueue(uniqueId, url);
        else
            failuresInARow_ = 0;
        drainQueue();
    });
}

void ServerLog::clearCashe()
{
    files_.deleteDir(QUEUE_FOLDER);
}

QString ServerLog::entryUrl(const QString& type, const QJsonObject& extra, const QString& uniqueId) const
{
    QJsonObject value = extra;
    if (!value.contains(u"hints")) {
        const auto hints = hintGetter_();
        value[u"hints"] = hints ? QJsonValue(*hints) : QJsonArray();
    }
    const QStringList query{
        u"user_id="_qs + user_.id.value_or(QString()),
        u"hash="_qs + user_.hash.value_or(QString()),
        u"type="_qs + type,
        u"value="_qs + QString::fromLatin1(json::encode(value).toBase64()),
        u"time="_qs + QString::number(clock_.unixTime()),
        u"unique_id="_qs + uniqueId,
        u"device_id="_qs + encodeToBase64(device_.info().deviceId),
    };
    return deployment_.API_PATH + u"add/logs/index.php?"_qs + query.join(u'&');
}

void ServerLog::loadQueue()
{
    files_.createFolder(QUEUE_FOLDER);
    for (const QString& uniqueId : files_.listFiles(QUEUE_FOLDER))
        queue_.insert(uniqueId, QString::fromUtf8(files_.readFile(QUEUE_FOLDER / uniqueId)));
}

void ServerLog::enqueue(const QString& uniqueId, const QString& url)
{
    if (queue_.size() >= QUEUE_LIMIT)
        return;
    queue_.insert(uniqueId, url);
    files_.saveToFile(QUEUE_FOLDER / uniqueId, url.toUtf8());
}

void ServerLog::dequeue(const QString& uniqueId)
{
    if (queue_.remove(uniqueId) > 0 && !files_.removeFile(QUEUE_FOLDER / uniqueId))
        qWarning().noquote() << "File does not exist or cannot be removed:" << (QUEUE_FOLDER / uniqueId).name;
}

void ServerLog::drainQueue()
{
    if (queue_.isEmpty() || failuresInARow_ >= FAILURE_LIMIT)
        return;
    // Another entry is tried after a failure, so that a damaged file does not hold up the rest.
    const auto entry = std::next(queue_.cbegin(), failuresInARow_ % queue_.size());
    http_.request(lifetime_, {.url = entry.value()}, [this, uniqueId = entry.key()](const HttpResponse& response) {
        if (response.isError) {
            ++failuresInARow_;
        } else {
            dequeue(uniqueId);
            failuresInARow_ = 0;
        }
        drainQueue();
    });
}

} // namespace kormela
