/*
 * Keeps an Entry for every friend but a row only for those in sight. Scrolling drops the rows that
 * left and adds those that came in. Changes are written to the entry first, so a row that is made
 * later shows them too.
 */
#include "screens/friends/FriendsListManager.h"

#include <algorithm>
#include <cmath>

namespace kormela::friends {

FriendsListManager::FriendsListManager(ui::Stage& stage, const QRectF& area, FriendConfig config)
    : ScrollView(stage, {.size = area.size(), .backgroundColor = TRANSPARENT}), config_(std::move(config))
{
    setPlace({area.topLeft(), ui::TOP_LEFT});
    scrolled.connect(*this, [this] { showRowsInSight(); });
}

void FriendsListManager::update(const std::vector<FriendItem>& items, Friend::Listener onInvite)
{
    content().clear();
    // These pointers died with the content's children just cleared.
    rows_.clear();
    friends_.clear();
    indexById_.clear();
    onInvite_ = std::move(onInvite);
    for (const FriendItem& item : items) {
        // The size before the push is the new entry's index. If an id occurs twice, the later
        // entry gets the changes.
        indexById_.insert(item.id, static_cast<int>(friends_.size()));
        friends_.push_back({item});
    }
    // The extra margin is the one above the first row: ten rows with a step of 72 and a margin of
    // 8 need 728.
    setScrollHeight(static_cast<double>(friends_.size()) * config_.step() + config_.margin_bottom);
    showRowsInSight();
}

void FriendsListManager::updateAvatar(const QString& friendId, const File& picture)
{
    change(friendId, [&picture](Entry& entry) { entry.avatar = picture; });
}

void FriendsListManager::removeButton(const QString& friendId)
{
    change(friendId, [](Entry& entry) { entry.isInvited = true; });
}

void FriendsListManager::change(const QString& friendId, const std::function<void(Entry&)>& edit)
{
    const auto index = indexById_.constFind(friendId);
    if (index == indexById_.cend())
        return;
    edit(friends_[*index]);
    if (const auto row = rows_.find(*index); row != rows_.end())
        dress(*row->second, friends_[*index]);
}

void FriendsListManager::showRowsInSight()
{
    // The position is negative once scrolled. At -150, with a step of 72 and a height of 400,
    // first is 2 and end is 8, so rows 2 to 7 exist. The bounds guard against a pull past either
    // end.
    const int first = std::max(0, static_cast<int>(-contentPosition() / config_.step()));
    const int end = std::min(static_cast<int>(friends_.size()),
                             static_cast<int>(std::ceil((height() - contentPosition()) / config_.step())));
    std::erase_if(rows_, [first, end](const auto& row) {
        const bool isOutOfSight = row.first < first || row.first >= end;
        // The row leaves the display here, while its pointer is still at hand.
        if (isOutOfSight)
            row.second->removeSelf();
        return isOutOfSight;
    });
    for (int index = first; index < end; ++index)
        if (!rows_.contains(index))
            addRow(index);
}

void FriendsListManager::addRow(int index)
{
    auto& row = content().add<Friend>(config_, friends_[index].data, onInvite_);
    // A row's origin is its centre, so row 0 with a height of 64 and a margin of 8 sits at 40.
    row.setPosition({width() / 2, index * config_.step() + config_.height / 2 + config_.margin_bottom});
    dress(row, friends_[index]);
    rows_[index] = &row;
}

// It can only add a picture or take the button away, which is enough because update makes new
// rows.
void FriendsListManager::dress(Friend& row, const Entry& entry)
{
    if (entry.avatar)
        row.setAvatar(*entry.avatar);
    if (entry.isInvited)
        row.removeButton();
}

} // namespace kormela::friends
