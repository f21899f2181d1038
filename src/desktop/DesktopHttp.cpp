#include "desktop/DesktopHttp.h"

#include "desktop/BackgroundWork.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/FileSystem.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSaveFile>
#include <QUrl>

#include <utility>

namespace kormela {
namespace {

constexpr int STATUS_OK = 200;
constexpr int FIRST_REDIRECTION_STATUS = 300;
constexpr int FIRST_ERROR_STATUS = 400;

/// The system's proxy settings, which a server on this machine is exempt from whatever they say.
class ProxyRules final : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        if (query.peerHostName() == u"localhost" || QHostAddress(query.peerHostName()).isLoopback())
            return {QNetworkProxy::NoProxy};
        return systemProxyForQuery(query);
    }
};

/// Qt would also open "file:" and "data:" addresses, and some addresses come from outside. It answers an empty one
/// with an error, in an event of its own like any other.
QUrl webUrl(const QString& address)
{
    const QUrl url(address);
    return url.scheme() == u"http" || url.scheme() == u"https" ? url : QUrl();
}

QNetworkReply* send(QNetworkAccessManager& network, const HttpRequest& request)
{
    QNetworkRequest message(webUrl(request.url));
    message.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (request.method == HttpMethod::Post)
        message.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    for (const auto& [name, value] : request.headers.asKeyValueRange())
        message.setRawHeader(name.toUtf8(), value.toUtf8());

    if (request.method == HttpMethod::Post)
        return network.post(message, request.body);
    return request.method == HttpMethod::Head ? network.head(message) : network.get(message);
}

int statusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

/// Qt also reports a whole answer with an error status as an error.
bool isWhole(const QNetworkReply& reply)
{
    return reply.error() == QNetworkReply::NoError ||
           (statusOf(reply) >= FIRST_ERROR_STATUS && reply.error() > QNetworkReply::UnknownNetworkError);
}

} // namespace

/// One request from its start to its last callback. The connections of its reply keep it alive.
class DesktopHttp::Transfer final : public Operation, public std::enable_shared_from_this<Transfer> {
public:
    Transfer(DesktopHttp& client, Owner owner, Callback onEnded, std::optional<File> target = {},
             ProgressCallback onProgress = {})
        : client_(client), owner_(std::move(owner)), onEnded_(std::move(onEnded)), onProgress_(std::move(onProgress)),
          target_(std::move(target)), ticket_(client.work_.begin())
    {}

    Handle start(const HttpRequest& request)
    {
        timeout_ = request.timeout;
        reply_ = send(*client_.network_, request);
        // Time spent in the queue for a connection is not the server's silence.
        on(&QNetworkReply::requestSent, &Transfer::restartTimeout);
        on(&QNetworkReply::metaDataChanged, &Transfer::onHeaders);
        on(&QNetworkReply::readyRead, &Transfer::onData);
        on(&QNetworkReply::finished, &Transfer::onFinished);
        restartTimeout();
        return Handle(weak_from_this());
    }

private:
    template <class QtSignal>
    void on(QtSignal signal, void (Transfer::*handler)())
    {
        QObject::connect(reply_, signal, reply_, [self = shared_from_this(), handler] { (*self.*handler)(); });
    }

    void restartTimeout()
    {
        silence_.cancel();
        silence_ = client_.clock_.after(lifetime_, timeout_, [this] { shared_from_this()->fail(u"Timed out"_qs); });
    }

    void onHeaders()
    {
        restartTimeout();
        const int status = statusOf(*reply_);
        const bool isFinalAnswer =
            status >= STATUS_OK && (status < FIRST_REDIRECTION_STATUS || status >= FIRST_ERROR_STATUS);
        if (!target_ || !isFinalAnswer || progress_)
            return;
        if (status == STATUS_OK && !openOutput(*target_)) {
            failToStore();
            return;
        }
        progress_.emplace();
        if (const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader); length.isValid())
            progress_->bytesEstimated = length.toLongLong();
        notify(onProgress_, *progress_);
    }

    bool openOutput(const File& target)
    {
        const auto path = client_.files_.writablePath(target);
        if (!path || !client_.files_.createFolder({FileSystem::getPath(target.name), target.base}))
            return false;
        return output_.emplace(*path).open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    void onData()
    {
        restartTimeout();
        if (!progress_ || reply_->bytesAvailable() == 0)
            return;
        const QByteArray bytes = reply_->readAll();
        if (output_ && output_->write(bytes) != bytes.size()) {
            failToStore();
            return;
        }
        progress_->bytesTransferred += bytes.size();
        notify(onProgress_, *progress_);
    }

    void onFinished()
    {
        if (!isWhole(*reply_)) {
            fail(reply_->errorString());
            return;
        }
        onData();
        if (isOver())
            return;

        // Qt now and then takes a connection that closes early for the end of the answer. A known length shows that;
        // a chunked answer is left to whoever reads it: the catalogue and the archives are checked before use.
        if (progress_ && progress_->bytesTransferred < progress_->bytesEstimated) {
            fail(u"Connection closed"_qs);
            return;
        }

        HttpResponse response{.status = statusOf(*reply_)};
        for (const auto& [name, value] : reply_->rawHeaderPairs())
            response.headers.insert(QString::fromLatin1(name).toLower(), QString::fromUtf8(value));
        if (!target_)
            response.body = reply_->readAll();
        if (target_ && response.isOk() && !(output_ && output_->commit()))
            failToStore();
        else
            end(response);
    }

    void failToStore() { fail(u"Cannot store %1"_qs.arg(target_.value_or(File()).name)); }
    void fail(const QString& message) { end({.isError = true, .errorMessage = message}); }

    void end(const HttpResponse& response)
    {
        finish();
        release();
        notify(onEnded_, response);
    }

    void onCancelled() override { release(); }

    void release()
    {
        lifetime_.end();
        ticket_.reset();
        output_.reset();
        reply_->disconnect(reply_);
        reply_->abort();
        reply_->deleteLater();
    }

    template <class Event>
    void notify(const std::function<void(const Event&)>& callback, const Event& event)
    {
        if (callback && owner_.isAlive())
            client_.loop_.dispatch([&] { callback(event); });
    }

    DesktopHttp& client_;
    Owner owner_;
    Callback onEnded_;
    ProgressCallback onProgress_;
    std::optional<File> target_;
    BackgroundWork::Ticket ticket_;
    QNetworkReply* reply_ = nullptr;
    Milliseconds timeout_{};
    Handle silence_;
    /// Set once the answer to a download has begun.
    std::optional<DownloadProgress> progress_;
    /// Leaves no trace unless it is committed.
    std::optional<QSaveFile> output_;
    Lifetime lifetime_;
};

DesktopHttp::DesktopHttp(EventLoop& loop, Clock& clock, FileSystem& files, BackgroundWork& work)
    : loop_(loop), clock_(clock), files_(files), work_(work), network_(std::make_unique<QNetworkAccessManager>())
{
    network_->setProxyFactory(new ProxyRules);
}

DesktopHttp::~DesktopHttp()
{
    // A reply that is destroyed on its way still reports that it has finished.
    for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>())
        reply->disconnect(reply);
}

Handle DesktopHttp::request(Owner owner, const HttpRequest& request, Callback onEnded)
{
    return std::make_shared<Transfer>(*this, std::move(owner), std::move(onEnded))->start(request);
}

Handle DesktopHttp::download(Owner owner, const HttpRequest& request, const File& target, Callback onEnded,
                             ProgressCallback onProgress)
{
    // The length that a compressed answer announces says nothing about the file.
    HttpRequest uncompressed = request;
    uncompressed.headers.insert(u"Accept-Encoding"_qs, u"identity"_qs);
    return std::make_shared<Transfer>(*this, std::move(owner), std::move(onEnded), target, std::move(onProgress))
        ->start(uncompressed);
}

} // namespace kormela
