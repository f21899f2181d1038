/// "Пригласить друзей": the list of VK friends over the whole screen.
#pragma once

#include "engine/scenes/Scene.h"
#include "screens/friends/IView.h"

namespace kormela::friends {

class FriendsListManager;
class FriendsListPresenter;

// Since IView is a private base, the overlay converts to a view just inside its own members, so
// the presenter's Ref<IView> has to be made there.
class FriendsListOverlay final : public ui::Scene<>, private IView {
public:
    FriendsListOverlay(FriendsListPresenter& presenter, const ui::SceneManager& scenes)
        : presenter_(presenter), scenes_(scenes)
    {}

private:
    void create(const ui::NoParams&) override;
    void show(ui::Phase phase) override;
    void hide(ui::Phase phase) override;

    void updateFriendsList(const std::vector<FriendItem>& items) override;
    void updateAvatar(const QString& friendId, const File& picture) override;
    void removeInviteButton(const QString& friendId) override;

    void showSceneBehind(bool isShown) const;

    // Both references are borrowed, so the presenter and the scene manager must outlive the
    // overlay.
    FriendsListPresenter& presenter_;
    const ui::SceneManager& scenes_;
    // Starts null, so it must be set before anything reaches for the list.
    FriendsListManager* list_ = nullptr;
};

} // namespace kormela::friends
