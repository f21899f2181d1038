/// The settings screen as its presenters know it.
#pragma once

#include "model/settings/SettingsList.h"

namespace kormela::settings {

class IView {
public:
    virtual ~IView() = default;

    virtual void createScreen(const SettingsGroups& items) = 0;
    virtual void setIsAllowSound(bool isAllowed) = 0;
};

} // namespace kormela::settings
