/*
 * Moves check box states between the settings list and ConfigManager, whose switches are found by
 * id through pairs of member functions. attach must come first, as it sets the view and loads the
 * settings that read then sees.
 */
#include "screens/settings/CheckboxPresenter.h"

#include "model/settings/ConfigManager.h"
#include "platform/Device.h"
#include "screens/settings/IView.h"

namespace kormela::settings {
namespace {

// A missing value is unchecked. With valueOn 0 and valueOff 1, a stored 0 is checked and a stored
// 1 is not; with neither given, 1 means checked.
bool isChecked(const SettingsItem& item, std::optional<int> value)
{
    return value && (value == item.valueOn || (value != item.valueOff && value == 1));
}

} // namespace

CheckboxPresenter::CheckboxPresenter(ConfigManager& config, Device& device, SettingsGroups list)
    : config_(config), device_(device), list_(std::move(list))
{}

SettingsGroups CheckboxPresenter::attach(Ref<IView> view)
{
    view_ = std::move(view);
    config_.load();
    // The states go into a copy, so list_ stays as it was given.
    SettingsGroups groups = list_;
    for (SettingsGroup& group : groups)
        for (SettingsItem& item : group.content)
            if (item.type == SettingsItem::Type::Checkbox)
                item.isOn = isChecked(item, read(item.id));
    return groups;
}

void CheckboxPresenter::passSoundToView() const
{
    if (view_)
        view_->setIsAllowSound(config_.getSound());
}

std::optional<int> CheckboxPresenter::read(const QString& id) const
{
    const auto accessors = ConfigManager::findSwitch(id);
    return accessors ? std::optional<int>((config_.*accessors->get)()) : std::nullopt;
}

void CheckboxPresenter::store(const QString& id, int value)
{
    // The setter takes a bool: 1 becomes true, every other number false.
    if (const auto accessors = ConfigManager::findSwitch(id))
        (config_.*accessors->set)(value == 1);
}

void CheckboxPresenter::storeCheckbox(bool isOn, const SettingsItem& item)
{
    store(item.id, isOn ? item.valueOn.value_or(1) : item.valueOff.value_or(0));
}

void CheckboxPresenter::applyAtOnce(const QString& id, bool isOn)
{
    if (id == u"AutoOffDisplay")
        device_.setIdleTimer(isOn);
    else if (id == u"Sound" && view_)
        view_->setIsAllowSound(isOn);
}

} // namespace kormela::settings
