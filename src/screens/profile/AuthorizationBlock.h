/// A sign-in row of the profile: the network's icon or the player's picture, and "Войти" or "Выйти".
#pragma once

#include "engine/display/Group.h"
#include "screens/profile/LoginButtons.h"

#include <functional>

namespace kormela::ui {
class Button;
}

namespace kormela::profile {

inline constexpr Color BAR_COLOR = Color::bytes(37, 49, 71);
inline constexpr Color ACTION_COLOR = Color::bytes(229, 58, 51);

/// Its origin is the centre of its band.
class AuthorizationBlock : public ui::Group {
public:
    struct Options {
        LoginKind kind = LoginKind::Gpgs;
        double height = 0;
        std::function<void(LoginKind)> onLogin;
        std::function<void(LoginKind)> onLogout;
    };

    AuthorizationBlock(ui::Stage& stage, const Options& options);

    void setState(bool isLogin);
    /// A file without a name changes nothing.
    void setAvatar(const File& picture);

private:
    ui::Button& addButton(const QString& label, Color color, double rowHeight, std::function<void()> onRelease);

    LoginKind kind_;
    ui::Rect* avatar_;
    ui::Image* bigIcon_;
    ui::Image* smallIcon_;
    ui::Button* login_;
    ui::Button* logout_;
};

} // namespace kormela::profile
