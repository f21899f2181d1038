/// Registration, sign-in and the tokens that prove them.
#pragma once

#include <QJsonValue>

namespace kormela::server {

class Database;
class Parameters;

/// The `user_id` of a request, once its `hash` has proved to be a token of that account. Raises `Refusal` otherwise.
qint64 authenticate(Database& database, const Parameters& parameters);

QJsonValue registerPlayer(Database& database, const Parameters& parameters);
QJsonValue attachPlayerId(Database& database, const Parameters& parameters);
QJsonValue checkSocialId(Database& database, const Parameters& parameters);
QJsonValue signInByEmail(Database& database, const Parameters& parameters);

} // namespace kormela::server
