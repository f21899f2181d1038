/*
 * Draws one sign-in row: a band with an icon or avatar on the left and a login or logout button on
 * the right. The parts are created once in the constructor, and later calls just switch their
 * visibility. setState chooses between the signed-in and signed-out look, and setAvatar may then
 * put the player's picture in place of the large icon. Taps go to the handlers from the options
 * with the row's kind.
 */
#include "screens/profile/AuthorizationBlock.h"

#include "base/Constants.h"
#include "engine/Display.h"
#include "kit/Dialog.h"

#include <map>

namespace kormela::profile {
namespace {

constexpr Color LOGOUT_COLOR = Color::bytes(125, 137, 161);
/// Of the row's height.
constexpr double PART_SHARE = 0.7;

// Needs an entry for every LoginKind: the constructor looks icons up with `at`, which throws for a
// missing one.
const std::map<LoginKind, QString> ICONS{
    {LoginKind::Gpgs, u"Images/Profile/icon_gpgs.png"_qs},   {LoginKind::Gc, u"Images/Profile/icon_gc.png"_qs},
    {LoginKind::Vk, u"Images/Profile/icon_vk.png"_qs},       {LoginKind::Fb, u"Images/Profile/icon_fb.png"_qs},
    {LoginKind::Email, u"Images/Profile/icon_email.png"_qs},
};

} // namespace

AuthorizationBlock::AuthorizationBlock(ui::Stage& stage, const Options& options) : Group(stage), kind_(options.kind)
{
    addRect({}, {CONTENT_WIDTH, options.height}, BAR_COLOR);

    const double side = options.height * PART_SHARE;
    // The origin is the band's centre, so the left edge lies at minus half the width. With a
    // height of 50 the side is 35, and the circle's centre is 35 plus 2% of the width from that
    // edge.
    const QPointF center(-CONTENT_WIDTH / 2 + CONTENT_WIDTH * 0.02 + side, 0);
    avatar_ = &addCircle(center, side / 2);
    avatar_->setFillPicture(resource(u"Images/Profile/avatar_circle.png"_qs));
    bigIcon_ = &addImage(center, ICONS.at(kind_), QSizeF(side, side));
    // A badge on the avatar, two thirds of its size: for a side of 60 it is 40 wide and shifted by
    // (24, 20).
    smallIcon_ = &addImage(center + QPointF(side / 2.5, side / 3), ICONS.at(kind_), QSizeF(side, side) * 2 / 3);

    // The kind is bound by value here, so a row built as `Gc` reports `Gc` when tapped.
    login_ = &addButton(u"Войти"_qs, ACTION_COLOR, options.height, std::bind_front(options.onLogin, kind_));
    logout_ = &addButton(u"Выйти"_qs, LOGOUT_COLOR, options.height, std::bind_front(options.onLogout, kind_));
    setState(false);
    smallIcon_->setVisible(true);
}

void AuthorizationBlock::setState(bool isLogin)
{
    // No game can sign the player out of Game Center.
    logout_->setVisible(isLogin && kind_ != LoginKind::Gc);
    // Visibility alone changes; the circle keeps its last fill, at first the placeholder picture.
    avatar_->setVisible(isLogin);
    smallIcon_->setVisible(isLogin);
    login_->setVisible(!isLogin);
    bigIcon_->setVisible(!isLogin);
}

void AuthorizationBlock::setAvatar(const File& picture)
{
    if (picture.name.isEmpty())
        return;
    avatar_->setFillPicture(picture);
    avatar_->setVisible(true);
    bigIcon_->setVisible(false);
}

ui::Button& AuthorizationBlock::addButton(const QString& label, Color color, double rowHeight,
                                          std::function<void()> onRelease)
{
    // Both buttons get this same place, so setState must never show the two together.
    return dialog::addRoundedButton(*this, {CONTENT_WIDTH / 4, 0},
                                    {.label = label,
                                     .size = {CONTENT_WIDTH * 0.4, rowHeight * PART_SHARE},
                                     .color = color,
                                     .overColor = color.withAlpha(0.5),
                                     .cornerRadius = 15,
                                     .font = FONT_REGULAR,
                                     .fontSize = 16},
                                    std::move(onRelease));
}

} // namespace kormela::profile
