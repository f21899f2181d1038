/// "Пригласить друзей": the list of VK friends over the whole screen.
#pragma once

#include "engine/scenes/Scene.h"
#include "screens/friends/IView.h"

namespace kormela::friends {

class FriendsListManager;
class FriendsListPresenter;

class FriendsListOverlay final : public ui::Scene<>, private IView {
public:
    explicit FriendsListOverlay(FriendsListPresenter& presenter) : presenter_(presenter) {}

private:
    void create(const ui::NoParams&) override;
    void show(ui::Phase phase) override;
    void hide(ui::Phase phase) override;

    void updateFriendsList(const std::vector<FriendItem>& items) override;
    void updateAvatar(const QString& friendId, const File& picture) override;
    void removeInviteButton(const QString& friendId) override;

    FriendsListPresenter& presenter_;
    FriendsListManager* list_ = nullptr;
};

} // namespace kormela::friends
