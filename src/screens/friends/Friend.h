/// One row of a list of friends: the photo, the name and the button that invites.
#pragma once

#include "engine/display/Group.h"

#include <functional>

namespace kormela::friends {

struct FriendConfig;
struct FriendItem;

/// Its origin is its centre.
class Friend : public ui::Group {
public:
    using Listener = std::function<void(const QString& user_id)>;

    Friend(ui::Stage& stage, const FriendConfig& config, const FriendItem& data, const Listener& listener);

    /// A file that is missing or no picture changes nothing.
    void setAvatar(const File& file);
    void removeButton();

private:
    ui::Rect* photo_;
    Ref<ui::DisplayObject> button_;
};

} // namespace kormela::friends
