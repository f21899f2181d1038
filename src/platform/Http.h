/// Asynchronous HTTP requests and downloads.
#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"
#include "base/Time.h"
#include "platform/File.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

namespace kormela {

enum class HttpMethod { Get, Post, Head };

struct HttpRequest {
    /// Whole and already escaped; "+", "/" and "=" in the query travel as they stand.
    QString url;
    HttpMethod method = HttpMethod::Get;
    QMap<QString, QString> headers;
    QByteArray body;
    /// How long the server may stay silent.
    Milliseconds timeout = 30s;
};

struct HttpResponse {
    /// No whole answer came: no connection, a time-out, a cut transfer, or a download that could not be stored.
    /// An answer with any status is not an error.
    bool isError = false;
    int status = 0;
    /// By name in lower case.
    QMap<QString, QString> headers;
    /// Empty for a download.
    QByteArray body;
    QString errorMessage;

    bool isOk() const { return !isError && status == 200; }
    std::optional<QString> header(const QString& name) const
    {
        const auto found = headers.find(name.toLower());
        return found == headers.end() ? std::nullopt : std::optional(*found);
    }
};

struct DownloadProgress {
    /// Zero in the first report, which comes when the answer begins.
    qint64 bytesTransferred = 0;
    /// Nothing when the server does not tell the length.
    std::optional<qint64> bytesEstimated;
};

/// Callbacks come in events of their own, never from inside the call, and not at all once the request is cancelled
/// or its owner gone.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using ProgressCallback = std::function<void(const DownloadProgress&)>;

    virtual ~Http() = default;

    /// `onEnded` may be empty.
    virtual Handle request(Owner owner, const HttpRequest& request, Callback onEnded) = 0;

    /// The file appears under its name, in a folder that is created when missing, exactly when the response
    /// `isOk()`. Otherwise an earlier file stays as it was.
    virtual Handle download(Owner owner, const HttpRequest& request, const File& target, Callback onEnded,
                            ProgressCallback onProgress = {}) = 0;
};

} // namespace kormela
