/// The older invitations: the list of VK friends in a panel. An invitation from here gives no hint.
#pragma once

#include "engine/scenes/Scene.h"
#include "screens/friends/FriendPictures.h"

namespace kormela {
class NativeUi;
}

namespace kormela::friends {

class FriendsListManager;

class FriendsListVkOverlay final : public ui::Scene<> {
public:
    FriendsListVkOverlay(NativeUi& nativeUi, const FriendPictures::Collaborators& collaborators)
        : nativeUi_(nativeUi), vk_(collaborators.vk), pictures_(collaborators)
    {}

private:
    void create(const ui::NoParams&) override;
    /// An answer that came while the overlay fades out would put its alert over the screen below.
    void hide(ui::Phase) override
    {
        answer_.end();
        pictures_.stop();
    }
    void showFriends(std::vector<FriendItem> items);

    NativeUi& nativeUi_;
    Vkontakte& vk_;
    FriendPictures pictures_;
    FriendsListManager* list_ = nullptr;
    Lifetime answer_;
};

} // namespace kormela::friends
