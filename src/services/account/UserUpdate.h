/// Attaches the game-services player to an account that was made another way.
#pragma once

#include "base/Lifetime.h"

#include <QJsonObject>
#include <QString>

namespace kormela {

class ConfigManager;
class Http;
struct Deployment;
struct User;

class UserUpdate {
public:
    UserUpdate(Http& http, const Deployment& deployment, ConfigManager& config, User& user);

    /// Silent; a failure changes nothing.
    void update(const QString& userId, const QString& userHash, const QString& gpgsId);

private:
    void apply(const QJsonObject& answer);

    Http& http_;
    const Deployment& deployment_;
    ConfigManager& config_;
    User& user_;
    Lifetime lifetime_;
};

} // namespace kormela
