/// Lists the VK friends who can be invited, and gives a hint for each invitation that VK accepts.
#pragma once

#include "base/Lifetime.h"
#include "engine/scenes/Navigator.h"
#include "screens/friends/FriendPictures.h"
#include "screens/friends/IView.h"

#include <QSet>

#include <optional>

namespace kormela {
class Composite;
class ConfigManager;
class NativeUi;
class ServerLog;
} // namespace kormela

namespace kormela::friends {

class FriendsListPresenter {
public:
    struct Collaborators {
        ui::Navigator& navigator;
        NativeUi& nativeUi;
        Vkontakte& vk;
        ConfigManager& config;
        ServerLog& serverLog;
        Composite& analytics;
    };

    FriendsListPresenter(const Collaborators& collaborators, const FriendPictures::Collaborators& forPictures)
        : with_(collaborators), pictures_(forPictures)
    {}

    void init(Ref<IView> view);
    void show(ui::Phase phase);
    void hide(ui::Phase phase);
    /// The hint is given also when the overlay is gone by the time VK answers.
    void onInvite(const QString& user_id);
    void onBack();

private:
    void onFriends(const std::optional<QJsonObject>& answer);
    void stopWaiting();
    void reward(const QString& user_id);

    Collaborators with_;
    FriendPictures pictures_;
    Ref<IView> view_;
    /// Those who have brought their hint since the overlay was opened.
    QSet<QString> invited_;
    bool isWaiting_ = false;
    Lifetime opening_;
    Lifetime lifetime_;
};

} // namespace kormela::friends
