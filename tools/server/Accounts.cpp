/*
 * Finds or creates players' accounts and gives out the tokens that prove who is asking. An account
 * can have several identities, each a network with an id there, and findAccount leads from one of
 * them to the user. Signing in issues a new token and stores its digest. Later requests send the
 * token back as "hash" together with "user_id", and authenticate checks the pair.
 */
#include "server/Accounts.h"

#include "base/Json.h"
#include "server/Database.h"
#include "server/Request.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <array>
#include <optional>

namespace kormela::server {
namespace {

const QString GAME_SERVICES = u"gpgs"_qs;
const QStringList REGISTRATION_TYPES{GAME_SERVICES, u"vk"_qs, u"facebook"_qs};

/// Secrets are stored only in this form.
QString digest(const QString& secret)
{
    // The same secret gives the same 64 hex digits, so that a lookup can compare digests.
    return QString::fromLatin1(QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString issueToken(Database& database, qint64 user)
{
    std::array<quint32, 4> random{};
    QRandomGenerator::system()->generate(random.begin(), random.end());
    // Four 32-bit numbers make 16 bytes, or 32 hex digits.
    QString token = QString::fromLatin1(QByteArray(reinterpret_cast<char*>(random.data()), sizeof random).toHex());
    database.run("INSERT INTO tokens VALUES (?, ?)", {digest(token), user});
    return token;
}

QString registrationType(const Parameters& parameters)
{
    QString type = parameters.text("registration_type");
    // The list leaves out "email", so a request cannot name that network here; signInByEmail alone
    // looks in it.
    if (!REGISTRATION_TYPES.contains(type))
        throw malformed("registration_type");
    return type;
}

std::optional<qint64> findAccount(Database& database, const QString& network, const QString& id)
{
    return json::toInteger(
        database.row("SELECT user_id FROM identities WHERE network = ? AND external_id = ?", {network, id})
            .value(u"user_id"));
}

qint64 createAccount(Database& database, const QString& name, const QString& type)
{
    return database.row("INSERT INTO accounts (name, registration_type) VALUES (?, ?) RETURNING id", {name, type})
        .value(u"id")
        .toInteger();
}

QJsonObject signedIn(Database& database, qint64 user, const QString& token)
{
    // The token fills the first placeholder and goes out as "hash", and the user fills the second.
    return database.row("SELECT 'ok' AS state, 1 AS status, id AS user_id, name, registration_type, date_added, "
                        "? AS hash FROM accounts WHERE id = ?",
                        {token, user});
}

} // namespace

qint64 authenticate(Database& database, const Parameters& parameters)
{
    const QJsonObject token = database.row("SELECT user_id FROM tokens WHERE digest = ? AND user_id = ?",
                                           {digest(parameters.text("hash")), parameters.text("user_id")});
    if (token.isEmpty())
        throw Refusal(Status::Forbidden, u"user_id and hash do not match"_qs);
    return token[u"user_id"].toInteger();
}

QJsonValue registerPlayer(Database& database, const Parameters& parameters)
{
    const QString name = parameters.base64("name");
    const QString type = registrationType(parameters);
    const QString playerId = parameters.requiredText("gpgs_id");
    const QString externalId = type == GAME_SERVICES ? playerId : parameters.requiredText("social_id");

    auto user = findAccount(database, type, externalId);
    // A player first known by the game services id who now comes with "vk" gets the same account
    // instead of a second one.
    if (!user)
        user = findAccount(database, GAME_SERVICES, playerId);
    if (!user)
        user = createAccount(database, name, type);
    // OR IGNORE leaves a clashing row as it is, so an identity that belongs to an account stays
    // there. For the type "gpgs" both rows name the same identity.
    database.run("INSERT OR IGNORE INTO identities VALUES (?1, ?2, ?5), (?3, ?4, ?5)",
                 {type, externalId, GAME_SERVICES, playerId, *user});
    return signedIn(database, *user, issueToken(database, *user));
}

QJsonValue attachPlayerId(Database& database, const Parameters& parameters)
{
    const qint64 user = authenticate(database, parameters);
    // Unlike in registerPlayer, a clashing row gives way here, so the player id moves to this
    // account.
    database.run("REPLACE INTO identities VALUES (?, ?, ?)", {GAME_SERVICES, parameters.requiredText("gpgs_id"), user});
    database.run("UPDATE accounts SET registration_type = ? WHERE id = ?", {GAME_SERVICES, user});
    // The client goes on with the token it sent, so no new one is issued.
    return signedIn(database, user, parameters.text("hash"));
}

QJsonValue checkSocialId(Database& database, const Parameters& parameters)
{
    const auto user = findAccount(database, registrationType(parameters), parameters.requiredText("social_id"));
    return QJsonObject{{u"state"_qs, user ? u"ok"_qs : u"unknown"_qs}};
}

QJsonValue signInByEmail(Database& database, const Parameters& parameters)
{
    // The id in this network is itself a digest of what the client sends. No match is answered
    // with status 0 and not with a Refusal.
    const auto user = findAccount(database, u"email"_qs, digest(parameters.requiredText("hash")));
    return user ? signedIn(database, *user, issueToken(database, *user)) : QJsonObject{{u"status"_qs, 0}};
}

} // namespace kormela::server
