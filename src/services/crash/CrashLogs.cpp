/*
 * Turns failures into requests to the crash endpoint and keeps on disk those that are not
 * accepted. Unhandled errors from the event loop and calls of `sendError` meet in `report`, which
 * builds the body, posts it and counts the crash. A refused report becomes a file in the cache
 * folder, and `checkCache` later posts such files one at a time. Stored reports hold neither
 * address nor method: `post` fills in both, so an old report goes to the address of the current
 * deployment.
 */
#include "services/crash/CrashLogs.h"

#include "base/Deployment.h"
#include "base/Json.h"
#include "base/ProtectedCall.h"
#include "base/Text.h"
#include "model/settings/User.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/EventLoop.h"
#include "platform/FileSystem.h"
#include "platform/Http.h"
#include "platform/NativeUi.h"
#include "platform/NetworkConnection.h"
#include "services/analytics/Composite.h"
#include "services/analytics/FirstSession.h"
#include "services/crash/SessionLog.h"

#include <QByteArrayList>
#include <QDebug>

#include <optional>
#include <utility>

namespace kormela {
namespace {

const File CACHE_FOLDER{u"Crashes"_qs, Folder::Caches};
constexpr Seconds TIMEOUT = 10s;
// The place of the second button in the dialog's list, counted from 0.
constexpr int CLOSE_BUTTON = 1;

/// The endpoint takes the members in a fixed order and layout, so they are written one by one.
QByteArray member(const char* name, const QJsonValue& value)
{
    // The value is encoded as the only item of an array, and the first and last byte, the
    // brackets, are then cut off: `["x"]` leaves `"x"`. So the encoder takes care of quotes and
    // escapes.
    const QByteArray inBrackets = json::encode(QJsonArray{value});
    return "\t\t\"" + QByteArray(name) + "\":" + inBrackets.sliced(1, inBrackets.size() - 2);
}

QString textOf(bool flag)
{
    return flag ? u"true"_qs : u"false"_qs;
}

QByteArray encodeRequest(const HttpRequest& request)
{
    QJsonObject headers;
    for (const auto& [name, value] : request.headers.asKeyValueRange())
        headers.insert(name, value);
    // `decodeRequest` reads these same names, and the timeout as whole seconds, so the two
    // functions must change together. Files written by an earlier run must stay readable too.
    return json::encode(QJsonObject{
        {"timeout", qint64(request.timeout / 1s)}, {"headers", headers}, {"body", QString::fromUtf8(request.body)}});
}

std::optional<HttpRequest> decodeRequest(const QByteArray& text)
{
    const QJsonValue stored = json::decode(text);
    // Without a text body there is nothing to send, and the caller passes over the file.
    if (!stored[u"body"].isString())
        return std::nullopt;
    // A timeout that is missing or not a number becomes the usual 10 seconds.
    HttpRequest request{.body = stored[u"body"].toString().toUtf8(),
                        .timeout = Seconds(json::toInt(stored[u"timeout"]).value_or(TIMEOUT.count()))};
    const QJsonObject headers = stored[u"headers"].toObject();
    for (const QString& name : headers.keys())
        request.headers.insert(name, headers[name].toString());
    return request;
}

} // namespace

void CrashLogs::catchErrors()
{
    createCacheFolder();
    // Drops the connections of an earlier call; otherwise a second `catchErrors` would report each
    // error twice.
    listening_.renew();
    with_.loop.unhandledError.connect(listening_, [this](const Failure& failure) {
        report(failure);
        if (isShowExitDialog_)
            showDialog();
    });
    with_.loop.system.connect(listening_, [this](SystemEvent event) {
        if (event == SystemEvent::ApplicationExit)
            free();
    });
}

void CrashLogs::checkCache()
{
    // This guards the listing and the first file. The later files are read from the callback in
    // `post`, which has a guard of its own.
    protectedCall([&] { sendFromQueue(with_.files.listFiles(CACHE_FOLDER)); });
}

void CrashLogs::sendError(const QString& message, const QString& stackTrace)
{
    const Failure failure{message, stackTrace};
    errorReported.emit(failure);
    report(failure);
}

void CrashLogs::report(const Failure& failure)
{
    if (with_.device.info().isSimulator())
        return;
    // Sending and counting are guarded apart, so that a failure while the body is built does not
    // cost the count.
    protectedCall([&] {
        sendLogs({.headers = {{u"Content-Type"_qs, u"application/x-www-form-urlencoded"_qs},
                              {u"Accept-Language"_qs, u"en-US"_qs},
                              {u"Token"_qs, with_.deployment.CRASH_TOKEN}},
                  .body = reportBody(failure),
                  .timeout = TIMEOUT});
    });
    protectedCall([&] { countCrash(); });
}

QByteArray CrashLogs::reportBody(const Failure& failure) const
{
    // A text may quote an address or an answer that holds the key to the account.
    const auto packed = [hash = with_.user.hash.value_or(QString())](QString text) {
        // The key is masked before the encoding, since it could not be found in Base64 text. An
        // empty key must skip the replacement, because Qt would put the asterisks between all the
        // characters.
        return encodeToBase64(hash.isEmpty() ? text : text.replace(hash, u"***"_qs));
    };
    const DeviceInfo& device = with_.device.info();
    const QByteArrayList members{
        member("unixtime", with_.clock.unixTime()),
        member("appName", device.appName),
        member("appVersionString", device.appVersionString),
        member("architectureInfo", device.architectureInfo),
        member("build", device.build),
        member("model", device.model),
        member("platform", device.platformId()),
        member("platformVersion", device.platformVersion),
        member("errorMessage", packed(failure.message)),
        member("stackTrace", packed(failure.stackTrace)),
        member("eventLogs", packed(QString::fromUtf8(with_.sessionLog.getJsonLogs()))),
        member("hasConnection", textOf(with_.networkConnection.isAvailable())),
        member("isLogin", textOf(with_.user.id.has_value())),
        member("uptime", QString::number(with_.clock.uptime().count())),
    };
    return "data={\n" + members.join(",\n") + "\n\t}";
}

void CrashLogs::countCrash()
{
    // The crashes add up, while the uptime is overwritten and so belongs to the latest one.
    with_.firstSession.incParam(u"crash"_qs);
    with_.firstSession.setParam(u"uptime"_qs, qint64(with_.clock.uptime().count()));
    with_.analytics.logFirstSession(with_.firstSession);
}

void CrashLogs::showDialog()
{
    const DeviceInfo& device = with_.device.info();
    if (device.isSimulator())
        return;
    // All the values go into one call of `arg`, so a `%1` inside a value, such as a model name, is
    // not taken for a place to fill.
    const QString text =
        u"Пришлите, пожалуйста, скриншот этого экрана на %1, чтобы мы исправили ошибку.\n\n"
        "AppName: %2\nModel: %3\nVersion: %4\nUser: %5"_qs.arg(
            with_.deployment.SUPPORT_EMAIL, device.appName, device.isIos() ? device.architectureInfo : device.model,
            device.appVersionString, with_.user.id.value_or(u"<отсутствует>"_qs));
    // Only outside iOS is there a second button, the one that `CLOSE_BUTTON` stands for. Its place
    // in the list must stay in step with that constant.
    const QStringList buttons =
        device.isIos() ? QStringList{u"Продолжить играть"_qs} : QStringList{u"Продолжить"_qs, u"Закрыть"_qs};
    with_.nativeUi.showAlert(lifetime_, {u"Упс... ошибка :("_qs, text, buttons}, [this](int button) {
        if (button == CLOSE_BUTTON)
            with_.device.requestExit();
    });
}

void CrashLogs::post(HttpRequest request, std::function<void(bool isAccepted)> onEnded)
{
    request.url = with_.deployment.CRASH_URL;
    request.method = HttpMethod::Post;
    // Tied to `lifetime_` and not to `listening_`, so that `free` leaves the reports under way
    // alone.
    with_.http.request(lifetime_, request, [this, onEnded = std::move(onEnded)](const HttpResponse& response) {
        if (response.isError)
            qWarning().noquote() << "A crash report did not reach" << with_.deployment.CRASH_URL;
        // To be accepted, a report needs both a request without error and an answer whose `status`
        // is "ok". A successful request with some other answer counts as refused.
        const QJsonValue answer = json::decode(response.body);
        // A failure here would be reported in its turn, without end.
        protectedCall([&] { onEnded(!response.isError && answer[u"status"].toString() == u"ok"); });
    });
}

void CrashLogs::sendLogs(const HttpRequest& request)
{
    // The request is captured by value, because the answer may come after the caller's object is
    // gone.
    post(request, [this, request](bool isAccepted) {
        if (!isAccepted)
            createCacheFile(request);
    });
}

void CrashLogs::sendFromQueue(QStringList fileNames)
{
    // The loop only passes over files that cannot be decoded; the first good one is posted and
    // ends it. The rest of the queue travels in the callback. With files a, b and c, where b is
    // broken, a is posted and, once accepted, removed; then b is skipped and c is posted. A
    // refusal ends the chain and leaves that file and the ones after it for another `checkCache`.
    while (!fileNames.isEmpty()) {
        const QString fileName = fileNames.takeFirst();
        const auto request = decodeRequest(with_.files.readFile(CACHE_FOLDER / fileName));
        if (!request)
            continue;
        post(*request, [this, fileName, fileNames](bool isAccepted) {
            if (!isAccepted)
                return;
            // Removed only once accepted, and before the queue goes on, so that a later failure
            // does not send this report again.
            removeCacheFile(fileName);
            sendFromQueue(fileNames);
        });
        return;
    }
}

void CrashLogs::createCacheFolder()
{
    with_.files.createFolder(CACHE_FOLDER);
}

void CrashLogs::createCacheFile(const HttpRequest& request)
{
    // The system may empty the caches at any time.
    createCacheFolder();
    const QString time = QString::number(with_.clock.unixTime());
    File file = CACHE_FOLDER / (time + u".json"_qs);
    // Reports of the same second need names of their own, or one would replace another:
    // `1000.json` is followed by `1000_2.json` and `1000_3.json`.
    for (int number = 2; with_.files.fileIsExists(file); ++number)
        file = CACHE_FOLDER / u"%1_%2.json"_qs.arg(time, QString::number(number));
    with_.files.saveToFile(file, encodeRequest(request));
}

void CrashLogs::removeCacheFile(const QString& fileName)
{
    with_.files.removeFile(CACHE_FOLDER / fileName);
}

} // namespace kormela
