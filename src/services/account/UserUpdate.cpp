/*
 * Posts the account's id and hash with the game-services id to `update.php`, then copies what
 * comes back into the shared `User` and hands that to the config.
 */
#include "services/account/UserUpdate.h"

#include "model/settings/ConfigManager.h"
#include "model/settings/User.h"
#include "platform/Http.h"
#include "services/account/AccountRequest.h"

namespace kormela {

UserUpdate::UserUpdate(Http& http, const Deployment& deployment, ConfigManager& config, User& user)
    : http_(http), deployment_(deployment), config_(config), user_(user)
{}

void UserUpdate::update(const QString& userId, const QString& userHash, const QString& gpgsId)
{
    const HttpRequest request =
        accountRequest(deployment_, HttpMethod::Post, u"update.php"_qs,
                       {{u"user_id"_qs, userId}, {u"hash"_qs, userHash}, {u"gpgs_id"_qs, gpgsId}});
    // `userId` is captured by value, because the answer is compared with it after this call may
    // have returned.
    http_.request(lifetime_, request, [this, userId](const HttpResponse& response) {
        // The player may have changed accounts meanwhile, and the new one must keep its own token.
        if (const auto answer = acceptedAnswer(response); answer && response.isOk() && user_.id == userId)
            apply(*answer);
    });
}

void UserUpdate::apply(const QJsonObject& answer)
{
    // The name and the hash change only if the answer has them, while the registration type
    // changes with every answer that gets this far.
    if (const auto name = answerField(answer, u"name"))
        user_.name = name;
    if (const auto hash = answerField(answer, u"hash"))
        user_.hash = hash;
    user_.registration_type = registrationTypeName(RegistrationType::Gpgs);
    config_.setUser(user_);
}

} // namespace kormela
