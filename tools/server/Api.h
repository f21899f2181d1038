/// The operations of the API server and of the crash endpoint.
#pragma once

#include <QJsonValue>
#include <QString>

namespace kormela::server {

class Database;
struct Request;

// Both raise `Refusal` for a request that is unknown, malformed or not authorised, and then store nothing of it.

/// `operation` is the part of the path that follows the API's base address.
QJsonValue answerApi(Database& database, const QString& operation, const Request& request);
QJsonValue storeCrashReport(Database& database, const Request& request);

} // namespace kormela::server
