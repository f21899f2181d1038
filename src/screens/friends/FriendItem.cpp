/*
 * Reads the friends from an answer in the order given. Items without a usable id are dropped,
 * missing names become empty, and an answer without the array gives an empty list.
 */
#include "screens/friends/FriendItem.h"

#include "base/Json.h"

#include <QJsonArray>

namespace kormela::friends {

std::vector<FriendItem> FriendItem::listOf(const QJsonObject& answer)
{
    const QJsonArray items = answer[u"response"][u"items"].toArray();
    std::vector<FriendItem> friends;
    for (const QJsonValue item : items)
        if (const auto id = json::toText(item[u"id"]))
            friends.push_back({*id, item[u"first_name"].toString(), item[u"last_name"].toString()});
    return friends;
}

} // namespace kormela::friends
