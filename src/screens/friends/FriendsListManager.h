/// A scrolling list of friends. Only the rows in sight exist, so that thousands cost no more than a screenful.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "platform/File.h"
#include "screens/friends/Friend.h"
#include "screens/friends/FriendConfig.h"
#include "screens/friends/FriendItem.h"

#include <QHash>

#include <map>
#include <optional>
#include <vector>

namespace kormela::friends {

class FriendsListManager : public ui::ScrollView {
public:
    /// `area` is its place in its parent.
    FriendsListManager(ui::Stage& stage, const QRectF& area, FriendConfig config);

    void update(const std::vector<FriendItem>& items, Friend::Listener onInvite);
    // An id that is not in the list changes nothing.
    void updateAvatar(const QString& friendId, const File& picture);
    void removeButton(const QString& friendId);
    void clean() { update({}, {}); }

private:
    struct Entry {
        FriendItem data;
        std::optional<File> avatar;
        bool isInvited = false;
    };

    void change(const QString& friendId, const std::function<void(Entry&)>& edit);
    void showRowsInSight();
    void addRow(int index);
    static void dress(Friend& row, const Entry& entry);

    FriendConfig config_;
    Friend::Listener onInvite_;
    std::vector<Entry> friends_;
    QHash<QString, int> indexById_;
    std::map<int, Friend*> rows_;
};

} // namespace kormela::friends
