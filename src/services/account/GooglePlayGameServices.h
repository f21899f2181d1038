/// The game's one door to the phone's game service: the player, the leaderboard and the achievements.
#pragma once

#include "base/Lifetime.h"
#include "platform/Device.h"
#include "platform/File.h"
#include "services/account/PlayerRecord.h"

#include <QString>

#include <functional>
#include <optional>

namespace kormela {

class FileSystem;
class GameServicesClient;
class Http;
class NativeUi;
struct Deployment;
struct GamePlayer;
struct ServiceResult;

struct GameServicesEvent {
    enum class Type { Init, Login, LoadAvatar };

    bool isSuccessfulLogin() const { return type == Type::Login && !isError; }

    Type type = Type::Login;
    bool isError = false;
    /// Of a successful `Login`.
    PlayerRecord player;
    /// Of `LoadAvatar`.
    File avatar;
};

class GooglePlayGameServices {
public:
    using Listener = std::function<void(const GameServicesEvent&)>;

    GooglePlayGameServices(GameServicesClient& client, const Device& device, Http& http, const FileSystem& files,
                           NativeUi& nativeUi, const Deployment& deployment);

    /// Signs in; a player who is signed in already is reported before the call returns. There is one listener for
    /// all callers, and it hears every later event, so its owner should outlive the screen that gave it.
    void auth(Owner owner, Listener listener);
    /// The same with the listener in force.
    void auth();
    void logout();
    bool isLogin() const { return hasInitialised_ && hasLogin_; }

    /// The player who was loaded last, also after a sign-out.
    const PlayerRecord& getPlayer() const { return player_; }
    std::optional<QString> getPlayerId() const { return player_.playerId; }
    std::optional<QString> getPlayerName() const { return player_.playerName; }
    bool isExistPlayerPhoto() const;
    static File getPlayerPhotoInfo();

    // While signed out these two do nothing and keep nothing for later.
    void setHighscore(qint64 score);
    void unlockAchievement(const QString& id);

    // On Android a player who is signed out sees the screen after the next successful sign-in.
    bool showLeaderboards();
    bool showAchievements();

private:
    void startLogin();
    void onInit(const ServiceResult& result);
    void onLogin(const ServiceResult& result);
    void onPlayer(const std::optional<GamePlayer>& player);
    void loadAvatar(const GamePlayer& player);
    void showScreen(void (GameServicesClient::*show)(), bool& isPending, const char* operation);
    void send(const GameServicesEvent& event) const;

    GameServicesClient& client_;
    Http& http_;
    const FileSystem& files_;
    NativeUi& nativeUi_;
    const Deployment& deployment_;
    const PlatformKind platform_;

    bool hasInitialised_ = false;
    bool hasLogin_ = false;
    bool showRating_ = false;
    bool showAchievements_ = false;
    PlayerRecord player_;
    Listener listener_;
    Lifetime lifetime_;
};

} // namespace kormela
