/// The geometry of the rows in a list of friends.
#pragma once

#include <QSizeF>
#include <QString>

namespace kormela {
struct ScreenGeometry;
}

namespace kormela::friends {

struct FriendConfig {
    /// The rows of the full-screen list.
    static FriendConfig standard(const ScreenGeometry& screen);
    /// The rows of the list in a panel of that width.
    static FriendConfig compact(double panelWidth);

    double step() const { return height + margin_bottom; }

    double width = 0;
    double height = 0;
    double margin_bottom = 0;
    /// The rows' corner radius, and the room at their two ends.
    double padding = 0;
    double photoSide = 0;
    double photoCornerRadius = 0;
    /// Where the name starts, from the row's centre.
    double nameX = 0;
    QString font;
    double fontSize = 0;
    QSizeF buttonSize;
};

} // namespace kormela::friends
