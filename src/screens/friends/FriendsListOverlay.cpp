/*
 * Shows the list of friends to invite below an action bar and connects it to the presenter.
 * Presses go to presenter_, which in turn changes the rows through the update and remove methods
 * here. The scene behind is hidden only while this one covers it.
 */
#include "screens/friends/FriendsListOverlay.h"

#include "base/Constants.h"
#include "engine/Display.h"
#include "engine/scenes/SceneManager.h"
#include "kit/ActionBar.h"
#include "screens/friends/FriendsListManager.h"
#include "screens/friends/FriendsListPresenter.h"

namespace kormela::friends {

void FriendsListOverlay::create(const ui::NoParams&)
{
    view().addBackdrop(SCANWORD_LIST_COLOR);

    auto& bar = view().add<ActionBar>();
    const QString back = u"Images/back-default.png"_qs;
    bar.addButton(0, {back, back}, [this] { presenter_.onBack(); });
    bar.addStaticText(u"Пригласить друзей"_qs, ActionBar::getButtonSize(),
                      {.anchorX = 0, .color = BLACK, .font = FONT_BOLD, .fontSize = 22});

    QRectF area = screen().rect();
    // Moving the top edge leaves the bottom in place, so the list fills what the bar leaves free.
    area.setTop(bar.y() + ActionBar::getDefaultHeight());
    list_ = &view().add<FriendsListManager>(area, FriendConfig::standard(screen()));

    // Comes last, because the presenter's calls back into this overlay use list_.
    presenter_.init({*this, lifetime()});
}

void FriendsListOverlay::show(ui::Phase phase)
{
    // It is wholly covered by now, and painting it would cost more than the list does.
    if (phase == ui::Phase::Did)
        showSceneBehind(false);
    presenter_.show(phase);
}

void FriendsListOverlay::hide(ui::Phase phase)
{
    if (phase == ui::Phase::Will) {
        // Shown again before the overlay starts to leave, since it is about to be uncovered.
        showSceneBehind(true);
        list_->clean();
    }
    presenter_.hide(phase);
}

void FriendsListOverlay::showSceneBehind(bool isShown) const
{
    // There may be no current view.
    if (ui::Group* behind = scenes_.currentView())
        behind->setVisible(isShown);
}

void FriendsListOverlay::updateFriendsList(const std::vector<FriendItem>& items)
{
    list_->update(items, [this](const QString& user_id) { presenter_.onInvite(user_id); });
}

void FriendsListOverlay::updateAvatar(const QString& friendId, const File& picture)
{
    list_->updateAvatar(friendId, picture);
}

void FriendsListOverlay::removeInviteButton(const QString& friendId)
{
    list_->removeButton(friendId);
}

} // namespace kormela::friends
