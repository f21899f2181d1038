/// What the settings screen shows: groups of items, each named after the accessors of `ConfigManager` behind it.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace kormela {

struct SettingsItem {
    enum class Type { Checkbox, Radio, Social };

    Type type = Type::Checkbox;
    /// Of a social item, the name of its service. A radio item is stored under the id of its group.
    QString id;
    QString label;

    /// What a check box stores; 1 and 0 when left out.
    std::optional<int> valueOn;
    std::optional<int> valueOff;
    /// What a radio item stores.
    int value = 0;

    /// A social item's picture, and its texts while signed out and while signed in.
    QString image;
    QString logon;
    QString logoff;

    // Filled in by the presenter.
    bool isOn = false;
    bool isLogon = false;
};

struct SettingsGroup {
    QString id;
    QString label;
    std::vector<SettingsItem> content;
};

using SettingsGroups = std::vector<SettingsGroup>;

SettingsGroups SettingsList();

} // namespace kormela
