#include "server/Listener.h"

#include "base/Json.h"
#include "base/Overloaded.h"
#include "base/Time.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <utility>

namespace kormela::server {
namespace {

constexpr std::size_t WORKER_THREADS = 3;
constexpr std::size_t MAX_BODY_BYTES = 16 << 20;
constexpr std::size_t FILE_SLICE_BYTES = 64 << 10;
/// For how long a client that neither sends nor reads may hold a worker, and with it the server's stop.
constexpr Seconds PATIENCE = 2s;

std::string httpDate(const QDateTime& moment)
{
    return QLocale::c().toString(moment.toUTC(), u"ddd, dd MMM yyyy HH:mm:ss 'GMT'").toStdString();
}

Request toRequest(const httplib::Request& request, QByteArray body)
{
    Request result{.method = QByteArray::fromStdString(request.method),
                   .target = QByteArray::fromStdString(request.target),
                   .body = std::move(body)};
    for (const auto& [name, value] : request.headers)
        result.headers.insert(QByteArray::fromStdString(name).toLower(), QByteArray::fromStdString(value));
    return result;
}

void sendJson(httplib::Response& response, Status status, const QJsonValue& value)
{
    response.status = static_cast<int>(status);
    // The library compresses the bare type, which on loopback only takes time.
    response.set_content(json::encode(value).toStdString(), "application/json; charset=utf-8");
}

void sendError(httplib::Response& response, Status status, const char* message)
{
    sendJson(response, status, QJsonObject{{u"state"_qs, u"error"_qs}, {u"message"_qs, QString::fromUtf8(message)}});
}

void sendFile(httplib::Response& response, const QString& path)
{
    const auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw Refusal(Status::NotFound, u"no such file"_qs);
    response.set_header("Last-Modified", httpDate(file->fileTime(QFile::FileModificationTime)));
    if (file->size() == 0)
        return;
    response.set_content_provider(file->size(), "application/octet-stream",
                                  [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      const QByteArray slice = file->seek(offset)
                                                                   ? file->read(std::min(length, FILE_SLICE_BYTES))
                                                                   : QByteArray();
                                      return !slice.isEmpty() && sink.write(slice.constData(), slice.size());
                                  });
}

void respond(const Listener::Handler& handler, const Request& request, httplib::Response& response)
{
    response.set_header("Date", httpDate(QDateTime::currentDateTimeUtc()));
    try {
        std::visit(Overloaded{[&](const QJsonValue& value) { sendJson(response, Status::Ok, value); },
                              [&](const FileAnswer& file) { sendFile(response, file.path); }},
                   handler(request));
    } catch (const Refusal& refusal) {
        sendError(response, refusal.status, refusal.what());
    } catch (const std::exception& failure) {
        qWarning("Local server: %s", failure.what());
        sendError(response, Status::Failed, failure.what());
    }
}

void route(httplib::Server& server, const Listener::Handler& handler)
{
    server.Get(".*", [&handler](const httplib::Request& request, httplib::Response& response) {
        respond(handler, toRequest(request, {}), response);
    });
    // Left to itself the library refuses forms over 8 KB, and waits for a body that no header has announced.
    server.Post(".*", [&handler](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& read) {
        QByteArray body;
        const auto append = [&body](const char* bytes, std::size_t length) {
            return std::cmp_less_equal(body.append(bytes, length).size(), MAX_BODY_BYTES);
        };
        const bool hasBody = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
        if (request.is_multipart_form_data() || (hasBody && !read(append)))
            sendError(response, Status::BadRequest, "unreadable body");
        else
            respond(handler, toRequest(request, body), response);
    });
}

} // namespace

Listener::Listener(int preferredPort, Handler handler)
    : handler_(std::move(handler)), server_(std::make_unique<httplib::Server>())
{
    server_->new_task_queue = [] { return new httplib::ThreadPool(WORKER_THREADS); };
    // A connection that is kept open would occupy a worker.
    server_->set_keep_alive_max_count(1).set_keep_alive_timeout(PATIENCE.count());
    server_->set_read_timeout(PATIENCE).set_write_timeout(PATIENCE).set_tcp_nodelay(true);
    route(*server_, handler_);
    bind(preferredPort);

    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    // A stop that came before this moment would go unnoticed.
    while (!server_->is_running())
        std::this_thread::yield();
}

Listener::~Listener()
{
    server_->stop();
}

void Listener::bind(int preferredPort)
{
    int listening = -1;
    // The library's own choice, SO_REUSEPORT, would let two servers share a port and split its requests.
    server_->set_socket_options([&listening](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listening = socket;
    });
    const bool isPreferred = preferredPort != 0 && server_->bind_to_port(HOST, preferredPort);
    port_ = isPreferred ? preferredPort : server_->bind_to_any_port(HOST);
    server_->set_socket_options(nullptr);
    if (port_ <= 0)
        throw Error(u"cannot listen on %1"_qs.arg(QLatin1String(HOST)));
    // The library's backlog of five is less than one client opens at once, and an overflow costs a second.
    listen(listening, SOMAXCONN);
}

} // namespace kormela::server
