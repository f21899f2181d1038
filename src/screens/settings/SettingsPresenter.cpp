/*
 * Joins the settings view to the stored configuration and to the services that a setting controls.
 * `init` completes the groups with their current states and hands them to the view, whose taps
 * come back to be stored first and applied second. Social rows store nothing here: the login
 * service is asked for their state when the screen is filled.
 */
#include "screens/settings/SettingsPresenter.h"

#include "kit/navigation/BackEvent.h"
#include "kit/routes/PuzzleRoutes.h"
#include "kit/routes/SettingsRoutes.h"
#include "screens/settings/IView.h"
#include "services/social/PushNotification.h"
#include "services/social/Vkontakte.h"

namespace kormela::settings {

SettingsPresenter::SettingsPresenter(const Collaborators& collaborators, SettingsGroups list)
    : CheckboxPresenter(collaborators.config, collaborators.device, std::move(list)), with_(collaborators)
{}

void SettingsPresenter::init(Ref<IView> view)
{
    SettingsGroups groups = attach(view);
    for (SettingsGroup& group : groups) {
        for (SettingsItem& item : group.content) {
            // A radio group is stored under the group's id, so an item is on when its own value
            // equals the stored one.
            if (item.type == SettingsItem::Type::Radio)
                item.isOn = read(group.id) == item.value;
            else if (const Vkontakte* service = serviceOf(item))
                item.isLogon = service->isLoggedIn();
        }
    }
    view->createScreen(groups);
    with_.backEvent.addToStack();
}

void SettingsPresenter::onShow(ui::Phase phase)
{
    // The view learns the sound setting before it appears, while the puzzle scenes are removed
    // only after that phase.
    if (phase == ui::Phase::Will)
        passSoundToView();
    else
        removePuzzleScenes(with_.navigator);
}

void SettingsPresenter::onHide(ui::Phase phase)
{
    if (phase == ui::Phase::Did)
        with_.navigator.removeScene(routes::settings);
}

void SettingsPresenter::onTapCheckbox(bool isOn, const SettingsItem& item)
{
    storeCheckbox(isOn, item);
    apply(item.id, isOn);
}

void SettingsPresenter::onTapRadio(const QString& groupId, const SettingsItem& item)
{
    store(groupId, item.value);
    apply(groupId, true);
}

void SettingsPresenter::onTapSocial(const SocialRow& row)
{
    Vkontakte* service = serviceOf(row.itemInfo);
    if (!service)
        return;
    // Copying `row` still leaves `itemInfo` a reference, so the flag changes in the caller's item
    // and the next tap takes the other branch.
    const auto mark = [row](bool isLogon) {
        row.setLabel(isLogon ? row.itemInfo.logoff : row.itemInfo.logon);
        row.itemInfo.isLogon = isLogon;
    };
    if (row.itemInfo.isLogon) {
        service->logout();
        mark(false);
    } else {
        // A login marks the row only when the service calls back, a logout at once.
        service->login(row.owner, [mark] { mark(true); });
    }
}

Vkontakte* SettingsPresenter::serviceOf(const SettingsItem& item) const
{
    return item.type == SettingsItem::Type::Social && item.id == u"Vkontakte" ? &with_.vk : nullptr;
}

void SettingsPresenter::apply(const QString& id, bool isOn)
{
    if (id == u"Notifications")
        with_.push.SetSubscription(isOn);
    else
        applyAtOnce(id, isOn);
}

} // namespace kormela::settings
