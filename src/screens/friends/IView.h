/// What the invitations' presenter needs of its overlay.
#pragma once

#include "platform/File.h"
#include "screens/friends/FriendItem.h"

#include <vector>

namespace kormela::friends {

class IView {
public:
    virtual ~IView() = default;

    virtual void updateFriendsList(const std::vector<FriendItem>& items) = 0;
    virtual void updateAvatar(const QString& friendId, const File& picture) = 0;
    virtual void removeInviteButton(const QString& friendId) = 0;
};

} // namespace kormela::friends
