/*
 * Asks VK for friends as the overlay begins to appear, hands them to the view, starts loading
 * their pictures and pays a hint for an accepted invitation. Two lifetimes split the callbacks:
 * opening_ covers the friends request and is renewed at hiding, while lifetime_ covers
 * invitations, whose reward may come later. isWaiting_ remembers that an answer is still due. init
 * must come before show, because onFriends uses the view without a check.
 */
#include "screens/friends/FriendsListPresenter.h"

#include "base/Json.h"
#include "model/settings/ConfigManager.h"
#include "platform/NativeUi.h"
#include "services/analytics/Composite.h"
#include "services/api/ServerLog.h"
#include "services/social/Vkontakte.h"

#include <utility>

namespace kormela::friends {

void FriendsListPresenter::init(Ref<IView> view)
{
    view_ = std::move(view);
    invited_.clear();
}

void FriendsListPresenter::show(ui::Phase phase)
{
    if (phase == ui::Phase::Will) {
        // Signed out, the answer may never come.
        isWaiting_ = with_.vk.isLoggedIn();
        // The flag is set before this call, so an answer that comes at once can clear it and the
        // Did phase leaves the indicator alone.
        with_.vk.getFriendsList(opening_, {}, [this](const Vkontakte::Answer& answer) { onFriends(answer); });
    } else if (isWaiting_) {
        // After an answer that outran the overlay's entrance nothing would turn it off again.
        with_.nativeUi.setActivityIndicator(true);
    }
}

void FriendsListPresenter::hide(ui::Phase phase)
{
    if (phase != ui::Phase::Will)
        return;
    // Drops a friends answer still on its way, which would otherwise start the pictures again
    // after the stop below.
    opening_.renew();
    pictures_.stop();
    stopWaiting();
}

void FriendsListPresenter::onInvite(const QString& user_id)
{
    with_.vk.inviteFriend(lifetime_, {.user_id = user_id}, [this, user_id](const Vkontakte::Answer& answer) {
        if (answer)
            reward(user_id);
    });
}

void FriendsListPresenter::onBack()
{
    with_.navigator.hideOverlay(ui::fade());
}

void FriendsListPresenter::onFriends(const std::optional<QJsonObject>& answer)
{
    // Stands before the check so that a failed or empty answer ends the waiting too.
    stopWaiting();
    if (!answer || json::toNumber(answer->value(u"response")[u"count"]).value_or(0) <= 0)
        return;
    std::vector<FriendItem> items = FriendItem::listOf(*answer);
    view_->updateFriendsList(items);
    // Comes after the view's update: the move gives the items away, and a picture needs its friend
    // listed first.
    pictures_.start(std::move(items), [this](const QString& id, const File& file) { view_->updateAvatar(id, file); });
}

void FriendsListPresenter::stopWaiting()
{
    // The exchange clears the flag as it reads it, so the answer and the hiding together switch
    // the indicator off once.
    if (std::exchange(isWaiting_, false))
        with_.nativeUi.setActivityIndicator(false);
}

void FriendsListPresenter::reward(const QString& user_id)
{
    // The button stays until VK answers, and may have been tapped more than once.
    if (invited_.contains(user_id))
        return;
    invited_.insert(user_id);
    with_.config.addHints(1);
    with_.config.save();
    with_.nativeUi.showToast(u"+1 подсказка"_qs);
    with_.serverLog.logHints(u"vk_invite"_qs);
    with_.analytics.selectContent(u"friends_list"_qs, u"invite"_qs);
    if (view_)
        view_->removeInviteButton(user_id);
}

} // namespace kormela::friends
