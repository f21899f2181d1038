/// The phone's game service: Google Play Games on Android, Game Center on iOS.
#pragma once

#include "base/Lifetime.h"
#include "platform/File.h"
#include "platform/ServiceResult.h"

#include <QString>

#include <functional>
#include <optional>

namespace kormela {

struct GamePlayer {
    std::optional<QString> id;
    /// On iOS the alias.
    std::optional<QString> name;
    /// Android only; empty for a player without a picture.
    QString largeImageUrl;
};

class GameServicesClient {
public:
    /// Receives nothing when the player could not be loaded.
    using PlayerCallback = std::function<void(const std::optional<GamePlayer>&)>;

    virtual ~GameServicesClient() = default;

    /// Android only.
    virtual void init(Owner owner, ServiceCallback onEnded) = 0;
    /// May show the service's own dialog. On iOS this is what initialises Game Center.
    virtual void login(Owner owner, ServiceCallback onEnded) = 0;
    /// Android only. A failure is not reported.
    virtual void logout() = 0;

    virtual void loadPlayer(Owner owner, PlayerCallback onLoaded) = 0;
    /// iOS only. Completes when the player has a photo and it was stored, in its normal size.
    virtual void savePlayerPhoto(Owner owner, const File& target, ServiceCallback onEnded) = 0;

    virtual void submitScore(Owner owner, const QString& leaderboardId, qint64 score, ServiceCallback onEnded) = 0;
    /// On iOS: 100 percent complete, with the completion banner.
    virtual void unlockAchievement(Owner owner, const QString& achievementId, ServiceCallback onEnded) = 0;

    /// On iOS in the all-time scope.
    virtual void showLeaderboards() = 0;
    virtual void showAchievements() = 0;
};

} // namespace kormela
