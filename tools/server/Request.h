/// A request as it came over the wire, and the checked reading of its parameters.
#pragma once

#include "base/Error.h"

#include <QByteArray>
#include <QJsonValue>
#include <QMap>
#include <QString>

#include <limits>

namespace kormela::server {

enum class Status { Ok = 200, BadRequest = 400, Forbidden = 403, NotFound = 404, WrongMethod = 405, Failed = 500 };

/// Ends the handling of a request with an error answer.
struct Refusal : Error {
    Refusal(Status answerStatus, const QString& message) : Error(message), status(answerStatus) {}

    Status status;
};

struct Request {
    QByteArray method;
    /// The path and the query, still escaped.
    QByteArray target;
    /// By name in lower case.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;

    QString path() const;
};

/// The pairs of a request's query and form body. Reading one that is malformed raises `Refusal`.
class Parameters {
public:
    explicit Parameters(const Request& request);

    /// Empty when absent.
    QString text(const char* key) const;
    QString requiredText(const char* key) const;
    qint64 integer(const char* key, qint64 least = 0, qint64 most = std::numeric_limits<qint64>::max()) const;
    /// The text that a Base64 value stands for; empty when absent.
    QString base64(const char* key) const;
    QJsonValue json(const char* key, QJsonValue::Type type) const;

private:
    QMap<QByteArray, QByteArray> values_;
};

Refusal malformed(const char* key);

} // namespace kormela::server
