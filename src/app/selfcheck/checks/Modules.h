/// The check modules that ship with the game.
#pragma once

#include "app/selfcheck/IndexCreator.h"

#include <vector>

namespace kormela {
struct Services;
}

namespace kormela::selfcheck {

std::vector<RegisteredModule> registeredModules(Services& services);

} // namespace kormela::selfcheck
