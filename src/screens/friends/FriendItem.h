/// A VK friend who can be invited to the game.
#pragma once

#include <QJsonObject>
#include <QString>

#include <vector>

namespace kormela::friends {

struct FriendItem {
    /// The friends in VK's answer to "apps.getFriendsList".
    static std::vector<FriendItem> listOf(const QJsonObject& answer);

    QString id;
    QString first_name;
    QString last_name;
};

} // namespace kormela::friends
