/*
 * Serves a settings list whose check boxes must each match a stored setting. The names are tested
 * when the screen is filled and again at each tap, and a tap is then stored and applied.
 */
#include "screens/settings/SettingsPresenter1.h"

#include "base/Error.h"
#include "kit/routes/SettingsRoutes.h"
#include "screens/settings/IView.h"

namespace kormela::settings {

SettingsPresenter1::SettingsPresenter1(ConfigManager& config, Device& device, ui::Navigator& navigator,
                                       SettingsGroups list)
    : CheckboxPresenter(config, device, std::move(list)), navigator_(navigator)
{}

void SettingsPresenter1::init(Ref<IView> view)
{
    // The whole list is tested before the view gets it, so a wrong id throws before `createScreen`
    // is called.
    const SettingsGroups groups = attach(view);
    for (const SettingsGroup& group : groups)
        for (const SettingsItem& item : group.content)
            if (item.type == SettingsItem::Type::Checkbox)
                requireSetting(item);
    view->createScreen(groups);
}

void SettingsPresenter1::onShow(ui::Phase phase)
{
    if (phase == ui::Phase::Will)
        passSoundToView();
}

void SettingsPresenter1::onTapCheckbox(bool isOn, const SettingsItem& item)
{
    // Tested first, so an unknown id throws before anything is stored or applied.
    requireSetting(item);
    storeCheckbox(isOn, item);
    applyAtOnce(item.id, isOn);
}

void SettingsPresenter1::onTapRemoveScanwords()
{
    navigator_.showOverlay(routes::deleteScanwords, {}, ui::fade());
}

void SettingsPresenter1::requireSetting(const SettingsItem& item) const
{
    if (!read(item.id))
        throw Error(u"no setting is named %1"_qs.arg(item.id));
}

} // namespace kormela::settings
