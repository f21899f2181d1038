#include "app/selfcheck/checks/Modules.h"

#include "app/selfcheck/checks/TestImages.h"
#include "app/selfcheck/checks/TestPuzzles.h"
#include "app/selfcheck/checks/TestShell.h"

namespace kormela::selfcheck {

std::vector<RegisteredModule> registeredModules(Services& services)
{
    return {
        {u"Tests/TestImages"_qs, std::make_shared<TestImages>(services)},
        {u"Tests/TestPuzzles"_qs, std::make_shared<TestPuzzles>(services)},
        {u"Libs/Tests/TestShell"_qs, std::make_shared<TestShell>(services)},
    };
}

} // namespace kormela::selfcheck
