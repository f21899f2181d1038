/*
 * Carries a sign-in through its stages and reports to a single listener. On Android the client is
 * initialised first; then come login, the player's data and, if none is cached, the avatar. Each
 * stage starts from the callback of the one before, and the flags for initialisation and login let
 * `auth` enter at the right point. Scores and achievements are submitted only while signed in.
 */
#include "services/account/GooglePlayGameServices.h"

#include "base/Constants.h"
#include "base/Deployment.h"
#include "platform/FileSystem.h"
#include "platform/GameServicesClient.h"
#include "platform/Http.h"
#include "platform/NativeUi.h"

#include <QDebug>

#include <utility>

namespace kormela {
namespace {

using enum GameServicesEvent::Type;

// The callback keeps the pointer and not the text, so pass a string literal or something that
// lives as long.
ServiceCallback printOutcome(const char* success)
{
    return [success](const ServiceResult& result) {
        if (result.isCompleted())
            qInfo("%s", success);
        else
            qWarning().noquote() << result.describeError();
    };
}

} // namespace

GooglePlayGameServices::GooglePlayGameServices(GameServicesClient& client, const Device& device, Http& http,
                                               const FileSystem& files, NativeUi& nativeUi,
                                               const Deployment& deployment)
    : client_(client), http_(http), files_(files), nativeUi_(nativeUi), deployment_(deployment),
      platform_(device.info().platform)
{}

void GooglePlayGameServices::auth(Owner owner, Listener listener)
{
    // An empty listener leaves the present one in place; any other replaces it.
    if (listener)
        listener_ = guarded(std::move(owner), std::move(listener));
    auth();
}

void GooglePlayGameServices::auth()
{
    // A signed-in player is reported at once, before `auth` returns, so the caller must be ready
    // for the event by then.
    if (isLogin()) {
        send({.type = Login, .player = player_});
    } else if (platform_ == PlatformKind::Android) {
        if (hasInitialised_)
            startLogin();
        else
            client_.init(lifetime_, [this](const ServiceResult& result) { onInit(result); });
    } else if (platform_ == PlatformKind::Ios && !hasInitialised_) {
        // Game Center signs in once, as it is initialised.
        startLogin();
    }
}

void GooglePlayGameServices::logout()
{
    if (platform_ == PlatformKind::Android) {
        client_.logout();
        // Makes the next `auth` initialise the client again before logging in.
        hasInitialised_ = false;
    }
    hasLogin_ = false;
}

bool GooglePlayGameServices::isExistPlayerPhoto() const
{
    return files_.fileIsExists(getPlayerPhotoInfo());
}

File GooglePlayGameServices::getPlayerPhotoInfo()
{
    return {GPGS_AVATAR_NAME, Folder::Caches};
}

void GooglePlayGameServices::setHighscore(qint64 score)
{
    // Without a sign-in the score is dropped, not kept for later.
    if (isLogin())
        client_.submitScore(lifetime_, deployment_.GPGS_RATING_ID, score, printOutcome("score updated"));
}

void GooglePlayGameServices::unlockAchievement(const QString& id)
{
    if (isLogin())
        client_.unlockAchievement(lifetime_, id, printOutcome("achievement updated"));
}

bool GooglePlayGameServices::showLeaderboards()
{
    showScreen(&GameServicesClient::showLeaderboards, showRating_, "showLeaderboards");
    return true;
}

bool GooglePlayGameServices::showAchievements()
{
    showScreen(&GameServicesClient::showAchievements, showAchievements_, "showAchievements");
    return true;
}

void GooglePlayGameServices::startLogin()
{
    client_.login(lifetime_, [this](const ServiceResult& result) { onLogin(result); });
}

void GooglePlayGameServices::onInit(const ServiceResult& result)
{
    if (result.isCompleted()) {
        hasInitialised_ = true;
        startLogin();
    } else {
        nativeUi_.showAlert({u"Init failed!"_qs, result.errorMessage, {u"OK"_qs}});
    }
    // Sent on success as well as failure; a listener that waits for the player has to pass over
    // it.
    send({.type = Init, .isError = !result.isCompleted()});
}

void GooglePlayGameServices::onLogin(const ServiceResult& result)
{
    if (!result.isCompleted()) {
        // The pending flags are left alone, so a screen that was asked for still opens after a
        // later successful login.
        send({.type = Login, .isError = true});
        return;
    }
    // On iOS this is the only place that sets the flag, since login there does not pass through
    // `onInit`.
    hasInitialised_ = true;
    hasLogin_ = true;
    // Reading the flag clears it, so a waiting screen opens once and not again at each later
    // login.
    if (std::exchange(showRating_, false))
        client_.showLeaderboards();
    else if (std::exchange(showAchievements_, false))
        client_.showAchievements();
    // The listener hears of the login only when this answers, because the event has to carry the
    // player.
    client_.loadPlayer(lifetime_, [this](const std::optional<GamePlayer>& player) { onPlayer(player); });
}

void GooglePlayGameServices::onPlayer(const std::optional<GamePlayer>& player)
{
    if (!player) {
        // A login without player data is of no use to the listener and is reported as failed.
        send({.type = Login, .isError = true});
        return;
    }
    // Kept so that a later `auth` can answer without asking the client.
    player_ = {player->id, player->name};
    send({.type = Login, .player = player_});
    // Comes after the login event, so the listener need not wait for the picture; a separate event
    // tells when it has been saved.
    if (!isExistPlayerPhoto())
        loadAvatar(*player);
}

void GooglePlayGameServices::loadAvatar(const GamePlayer& player)
{
    // Prepared here and captured by value, as the answer arrives after this method has returned.
    const GameServicesEvent loaded{.type = LoadAvatar, .avatar = getPlayerPhotoInfo()};
    // On iOS the client writes the picture itself. Elsewhere it is downloaded, and a player
    // without an image address causes no event.
    if (platform_ == PlatformKind::Ios) {
        client_.savePlayerPhoto(lifetime_, loaded.avatar, [this, loaded](const ServiceResult& result) {
            if (result.isCompleted())
                send(loaded);
        });
    } else if (!player.largeImageUrl.isEmpty()) {
        http_.download(lifetime_, {.url = player.largeImageUrl}, loaded.avatar,
                       [this, loaded](const HttpResponse& response) {
                           if (response.isOk())
                               send(loaded);
                           else
                               qWarning("Network error - download failed");
                       });
    }
}

// Opens a screen of the client now or after login. The simulator only logs, and iOS opens it
// without a login check. Otherwise `isPending`, which refers to one of the two flags, is set for
// `onLogin` to find.
void GooglePlayGameServices::showScreen(void (GameServicesClient::*show)(), bool& isPending, const char* operation)
{
    if (platform_ == PlatformKind::Simulator) {
        qInfo("GooglePlayGameServices.%s() is not available on the simulator", operation);
    } else if (platform_ == PlatformKind::Ios || isLogin()) {
        (client_.*show)();
    } else {
        auth();
        isPending = true;
    }
}

void GooglePlayGameServices::send(const GameServicesEvent& event) const
{
    // A copy, because the listener may give `auth` its successor.
    if (const Listener listener = listener_)
        listener(event);
}

} // namespace kormela
