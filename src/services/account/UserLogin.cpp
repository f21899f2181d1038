/*
 * Turns a game-services player into a signed-in account in one chain: the request, the stored
 * user, the full synchronisation, the reloaded settings and the `synchronised` signal. The
 * activity indicator goes up with the request and comes down either when the answer yields no
 * stored account or when the synchronisation calls back. A player without an id or a name sends no
 * request and leads only to a log entry and an alert.
 */
#include "services/account/UserLogin.h"

#include "base/Deployment.h"
#include "base/Text.h"
#include "model/settings/ConfigManager.h"
#include "model/settings/User.h"
#include "platform/Clock.h"
#include "platform/NativeUi.h"
#include "services/analytics/FirstSession.h"
#include "services/crash/SessionLog.h"
#include "services/sync/Synchronizer.h"

#include <QScopeGuard>

namespace kormela {

void UserLogin::registrationService(const PlayerRecord& player, RegistrationType type, const QString& socialId)
{
    const QString typeName = registrationTypeName(type);
    if (!player.playerId || !player.playerName) {
        refuse(player, typeName, socialId);
        return;
    }
    const HttpRequest request = accountRequest(with_.deployment, HttpMethod::Get, u"registration_v2.php"_qs,
                                               {{u"name"_qs, encodeToBase64(*player.playerName)},
                                                {u"registration_type"_qs, typeName},
                                                {u"gpgs_id"_qs, *player.playerId},
                                                {u"social_id"_qs, socialId}});
    with_.http.request(lifetime_, request, [this, name = *player.playerName, typeName](const HttpResponse& response) {
        onAnswer(response, name, typeName);
    });
    // Shown after the request is made, so a request that throws leaves no indicator behind.
    with_.nativeUi.setActivityIndicator(true);
}

void UserLogin::refuse(const PlayerRecord& player, const QString& type, const QString& socialId)
{
    // Stands in for whichever of the two is missing, so the log entry tells which one it was.
    const QString absent = u"nil"_qs;
    with_.sessionLog.variablesState({{u"const.API_PATH"_qs, with_.deployment.API_PATH},
                                     {u"user_name"_qs, player.playerName.value_or(absent)},
                                     {u"registration_type"_qs, type},
                                     {u"gpgs_id"_qs, player.playerId.value_or(absent)},
                                     {u"social_id"_qs, socialId}});
    with_.clock.after(lifetime_, 1ms, [this] {
        with_.nativeUi.showAlert({u"Ошибка"_qs, u"Ошибка авторизации, синхронизация не работает"_qs, {u"Ok"_qs}});
    });
}

void UserLogin::onAnswer(const HttpResponse& response, const QString& playerName, const QString& type)
{
    // A rejected answer becomes an empty object, so it leaves by the same check as an answer that
    // lacks the id or the hash.
    const QJsonObject answer = acceptedAnswer(response).value_or(QJsonObject());
    const auto id = answerField(answer, u"user_id");
    const auto hash = answerField(answer, u"hash");
    // Covers the early return and an exception from `setUser`. It is dismissed once the new user
    // is in place, because the indicator must then stay until `synchronise` takes it down.
    auto hideIndicator = qScopeGuard([this] { with_.nativeUi.setActivityIndicator(false); });
    if (!id || !hash)
        return;
    // The changes go into a copy, so `with_.user` still holds the earlier account if `setUser`
    // raises. Fields that are not assigned below carry over.
    User user = with_.user;
    user.id = id;
    user.name = answerField(answer, u"name").value_or(playerName);
    user.registration_type = answerField(answer, u"registration_type").value_or(type);
    user.date_added = answerField(answer, u"date_added");
    user.hash = hash;
    // It raises when the earlier account's progress cannot be wiped, which must then not pass to this one.
    with_.config.setUser(user);
    with_.user = user;
    hideIndicator.dismiss();

    with_.nativeUi.showToast(u"Вход успешно выполнен"_qs);
    synchronise();
    with_.firstSession.setParam(u"registration"_qs, registrationTypeName(RegistrationType::Gpgs));
}

void UserLogin::synchronise()
{
    with_.synchronizer.syncFull(lifetime_, [this](const auto&) {
        // Also when a listener fails, for the indicator blocks every touch.
        const auto hideIndicator = qScopeGuard([this] { with_.nativeUi.setActivityIndicator(false); });
        // Loaded before the signal, so that its listeners find the new settings; the indicator
        // goes only after they have run.
        with_.config.load();
        synchronised.emit();
    });
}

} // namespace kormela
