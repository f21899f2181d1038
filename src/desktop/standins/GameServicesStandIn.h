/// Game services on the desktop: one local player, whose score and achievements show in alerts.
#pragma once

#include "desktop/standins/StandIn.h"
#include "platform/GameServicesClient.h"

namespace kormela {

/// The player is the same in every data folder and signs in without a dialog, unless "game-services.json" says
/// otherwise: "playerId" and "playerName" name another one, and `"ask": true` brings a dialog that can be cancelled.
/// Operations that can fail: "init", "login", "player", "picture", "score", "achievement".
class GameServicesStandIn final : public GameServicesClient {
public:
    explicit GameServicesStandIn(const StandIn::Host& host);

    void init(Owner owner, ServiceCallback onEnded) override;
    void login(Owner owner, ServiceCallback onEnded) override;
    void logout() override {}
    void loadPlayer(Owner owner, PlayerCallback onLoaded) override;
    void savePlayerPhoto(Owner owner, const File& target, ServiceCallback onEnded) override;
    void submitScore(Owner owner, const QString& leaderboardId, qint64 score, ServiceCallback onEnded) override;
    void unlockAchievement(Owner owner, const QString& achievementId, ServiceCallback onEnded) override;
    void showLeaderboards() override;
    void showAchievements() override;

private:
    QString playerId() const;
    QString playerName() const;

    StandIn standIn_;
};

} // namespace kormela
