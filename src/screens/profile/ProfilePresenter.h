/// The logic of the profile: synchronisation, the player's statistics, and the roads of signing in and out.
#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"
#include "engine/scenes/Navigator.h"
#include "screens/profile/IView.h"
#include "services/social/SocialNetwork.h"

#include <span>

namespace kormela {
class ApiServer;
class Clock;
class ConfigManager;
class Facebook;
class GooglePlayGameServices;
class Login;
class NativeUi;
class ScanwordStorage;
class Synchronizer;
class UserExists;
class UserImage;
class UserLogin;
class Vkontakte;
struct GameServicesEvent;
struct HttpResponse;
struct SyncResult;
struct User;
} // namespace kormela

namespace kormela::profile {

/// A road that was begun goes on when the screen is gone; only what it would have shown is dropped.
class ProfilePresenter {
public:
    struct Collaborators {
        Clock& clock;
        NativeUi& nativeUi;
        ConfigManager& config;
        const User& user;
        ScanwordStorage& storage;
        ApiServer& apiServer;
        Synchronizer& synchronizer;
        GooglePlayGameServices& gpgs;
        Vkontakte& vk;
        Facebook& facebook;
        Login& socialLogin;
        UserImage& userImage;
        UserExists& userExists;
        UserLogin& userLogin;
    };

    explicit ProfilePresenter(const Collaborators& collaborators) : with_(collaborators) {}

    void init(Ref<IView> view, std::span<const LoginKind> rowKinds);
    void onShow(ui::Phase phase);
    void onHide(ui::Phase phase);

    void onTapSync();
    void onTapLogin(LoginKind kind);
    void onTapLogout(LoginKind kind);
    void onTapMessageErrorLoginEmail();
    /// The view's download of a cover into that file has ended.
    void downloadCover(const HttpResponse& response, const File& cover);

private:
    using ShowAvatar = void (IView::*)(const File&);

    void refreshLastSync();
    void refreshStatistics();
    void requestWorldRecord(int scanwordId);
    void refreshRows();
    bool isLogin(LoginKind kind) const;
    void refreshPictures();
    void tryGetImage(SocialNetwork network, const QString& id, ShowAvatar show);

    void syncFull();
    void onSynchronised(const SyncResult& result);

    void signInToGameServices(const QString& socialId = {});
    void onGameServicesEvent(const GameServicesEvent& event, const QString& socialId);
    void signInToNetwork(SocialNetwork network);
    void onSocialId(SocialNetwork network, const QString& id);
    void signOutOfNetworks();

    Collaborators with_;
    Ref<IView> view_;
    std::vector<LoginKind> rowKinds_;
    Handle refreshTimer_;
    Handle worldRecordRequest_;
    Lifetime lifetime_;
};

} // namespace kormela::profile
