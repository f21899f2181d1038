/*
 * Lays out a panel with a friends list and a close button over a shaded backdrop, and asks VK for
 * the friends. The answer arrives in showFriends, which fills the list and then starts the
 * pictures, or closes the overlay when there is nobody to show. Pictures find their way back to
 * the list by friend id.
 */
#include "screens/friends/FriendsListVkOverlay.h"

#include "base/Constants.h"
#include "engine/Display.h"
#include "kit/Dialog.h"
#include "platform/NativeUi.h"
#include "screens/friends/FriendsListManager.h"
#include "services/social/Vkontakte.h"

namespace kormela::friends {
namespace {

constexpr double CORNER_RADIUS = 25;
constexpr double CLOSE_SIDE = 48;

} // namespace

void FriendsListVkOverlay::create(const ui::NoParams&)
{
    vk_.getFriendsList(answer_, {}, [this](const Vkontakte::Answer& answer) {
        showFriends(answer ? FriendItem::listOf(*answer) : std::vector<FriendItem>());
    });

    view().addBackdrop(SCANWORD_SHADING_COLOR);
    ui::Rect& window = dialog::addPanel(view(), screen().actualSize() - QSizeF(10, 60), WINDOW_COLOR, CORNER_RADIUS);
    window.setY(window.y() + 20);
    // Read after the shift by 20, so that the list and the close button follow the panel to its
    // final place.
    const QRectF panel = window.bounds();
    // Leaves out 25 at the top and at the bottom, so rows do not run over the rounded corners.
    list_ = &view().add<FriendsListManager>(panel.adjusted(0, CORNER_RADIUS, 0, -CORNER_RADIUS),
                                            FriendConfig::compact(panel.width()));
    view()
        .addImage({panel.topRight(), ui::RIGHT}, u"Images/button_close.png"_qs, QSizeF(CLOSE_SIDE, CLOSE_SIDE))
        .onTap([this] { closeOverlay(ui::fade()); });
}

void FriendsListVkOverlay::showFriends(std::vector<FriendItem> items)
{
    if (items.empty()) {
        closeOverlay();
        nativeUi_.showAlert({u"Приглашение друга"_qs, u"Вы пригласили всех друзей."_qs, {u"Ок"_qs}});
        return;
    }
    // With no lifetime and no callback, nothing here waits for the outcome of the invitation.
    list_->update(items, [this](const QString& user_id) { vk_.inviteFriend({}, {.user_id = user_id}, {}); });
    pictures_.start(std::move(items), [this](const QString& id, const File& file) { list_->updateAvatar(id, file); });
}

} // namespace kormela::friends
