/*
 * Serves the API, crash reports, status, promotions and content files from one listener, choosing
 * by the request's path. `answer` runs on the listener's threads and holds the mutex until it
 * returns, so requests take turns at the database, the list of remembered requests and the
 * promotion counter. For a file it returns only the path, and the listener reads the contents
 * after the lock is released.
 */
#include "server/LocalServer.h"

#include "base/Deployment.h"
#include "base/Json.h"
#include "server/Api.h"
#include "server/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace kormela {

using namespace server;

namespace {

const QString CONTENT_PATH = u"/scanword/8/"_qs;
const QString API_PATH = u"/api_bivoro/"_qs;
const QString BANNERS_PATH = u"/files/baners/"_qs;
const QString STATUS_PATH = u"/status.json"_qs;
const QString CRASH_PATH = u"/crashlogs/logs.php"_qs;

constexpr std::size_t REMEMBERED_REQUESTS = 500;

// Called while the members are initialised, so an unusable folder raises before the listener has
// started a thread.
LocalServer::Options withDataFolder(LocalServer::Options options)
{
    if (!QDir().mkpath(options.dataFolder) || !QFileInfo(options.dataFolder).isWritable())
        throw Error(u"cannot write to the folder %1"_qs.arg(options.dataFolder));
    return options;
}

} // namespace

QString LocalServer::builtContentFolder()
{
    return QCoreApplication::applicationDirPath() + u"/../share/content"_qs;
}

LocalServer::LocalServer(Options options)
    : options_(withDataFolder(std::move(options))),
      listener_(options_.preferredPort, [this](const Request& request) { return answer(request); })
{}

QJsonObject LocalServer::addresses() const
{
    // Uses the port that was really bound, which may differ from the preferred one.
    const QString address = u"%1:%2"_qs.arg(QLatin1String(Listener::HOST)).arg(port());
    const QString site = u"http://"_qs + address;
    return {{u"SERVER_PATH"_qs, site + CONTENT_PATH},
            {u"API_PATH"_qs, site + API_PATH},
            {u"HTTP_BANNERS_DIRECTORY"_qs, site + BANNERS_PATH},
            {u"STATUS_URL"_qs, site + STATUS_PATH},
            {u"WATCHER_URL"_qs, site + STATUS_PATH},
            {u"CRASH_URL"_qs, site + CRASH_PATH},
            {u"PROBE_ADDRESS"_qs, address}};
}

void LocalServer::fillAddresses(Deployment& deployment) const
{
    deployment.apply(addresses());
}

std::vector<Request> LocalServer::received() const
{
    // The requests are copied under the lock, so the caller's list stays as it is while more
    // arrive.
    const std::scoped_lock lock(mutex_);
    return {received_.begin(), received_.end()};
}

QJsonArray LocalServer::query(const char* sql, const QJsonArray& parameters)
{
    const std::scoped_lock lock(mutex_);
    return database().rows(sql, parameters);
}

Answer LocalServer::answer(const Request& request)
{
    const std::scoped_lock lock(mutex_);
    // Dropping before adding keeps at most 500. The request is noted before it is routed, so
    // refused ones are remembered too.
    if (received_.size() == REMEMBERED_REQUESTS)
        received_.pop_front();
    received_.push_back(request);

    const QString path = request.path();
    // The rest of the path names the operation: "/api_bivoro/get/version/" becomes "get/version/".
    if (path.startsWith(API_PATH))
        return answerApi(database(), path.sliced(API_PATH.size()), request);
    if (path == CRASH_PATH)
        return storeCrashReport(database(), request);
    if (path == STATUS_PATH)
        return QJsonObject{{u"kv_status"_qs, u"ok"_qs}};
    // Must precede the prefix test below, which would look for a file of that name.
    if (path == BANNERS_PATH + u"baner.php"_qs)
        return nextPromotion();
    if (path.startsWith(BANNERS_PATH))
        return contentFile(u"banners"_qs, path.sliced(BANNERS_PATH.size()));
    if (path.startsWith(CONTENT_PATH))
        return contentFile(u"scanword"_qs, path.sliced(CONTENT_PATH.size()));
    throw Refusal(Status::NotFound, u"no such address"_qs);
}

FileAnswer LocalServer::contentFile(const QString& folder, const QString& name) const
{
    // Canonical paths, so that neither ".." nor a link leads out.
    const QString root = QDir(options_.contentFolder + u'/' + folder).canonicalPath();
    // The root is empty when the folder is missing, and the prefix would then shrink to "/", which
    // fits every absolute path; hence the test for it. The slash after the root keeps a sibling
    // such as "banners2" from passing as "banners".
    const QFileInfo file(root + u'/' + name);
    if (root.isEmpty() || name.contains(QChar::Null) || !file.isFile() ||
        !file.canonicalFilePath().startsWith(root + u'/'))
        throw Refusal(Status::NotFound, u"no such file"_qs);
    return {file.canonicalFilePath()};
}

QJsonValue LocalServer::nextPromotion()
{
    // Read anew each time, so an edited list takes effect without a restart.
    QFile list(contentFile(u"banners"_qs, u"promotions.json"_qs).path);
    const QJsonArray promotions =
        list.open(QIODevice::ReadOnly) ? json::decode(list.readAll()).toArray() : QJsonArray();
    if (promotions.isEmpty())
        throw Refusal(Status::NotFound, u"no promotion"_qs);
    // Goes round the list: three promotions are given as 0, 1, 2, 0. The count starts again with
    // each server.
    return promotions[promotionsGiven_++ % promotions.size()];
}

/// Opened on first use, so that it neither delays the game's start nor, when damaged, prevents it.
Database& LocalServer::database()
{
    // Callers hold `mutex_`. If opening raises, the optional stays empty and the next request
    // tries again.
    if (!database_)
        database_.emplace(options_.dataFolder + u"/server.db"_qs, SCHEMA);
    return *database_;
}

} // namespace kormela
