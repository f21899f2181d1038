/// Builds the list of checks from the modules that are compiled in.
#pragma once

#include "app/selfcheck/CheckModule.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace kormela::selfcheck {

struct RegisteredModule {
    /// A folder and a name, such as "Libs/Tests/TestDevice".
    QString path;
    std::shared_ptr<CheckModule> module;
};

struct ModuleEntry {
    QString fullNameOf(const Check& check) const { return name + u'.' + check.name; }

    std::shared_ptr<CheckModule> module;
    /// Its path without the separators.
    QString name;
    std::vector<Check> funcs;
};

using CheckIndex = std::vector<ModuleEntry>;

namespace IndexCreator {

/// Takes, folder by folder, the modules named "Test..." at any depth, and of each the checks named "test...".
CheckIndex create(const QStringList& dirTests, const std::vector<RegisteredModule>& modules);

} // namespace IndexCreator
} // namespace kormela::selfcheck
