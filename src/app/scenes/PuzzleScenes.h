/// Wires the puzzle presenter to the services.
#pragma once

#include "screens/puzzle/ScanwordPresenter.h"

#include <memory>

namespace kormela {

struct Services;

std::shared_ptr<puzzle::ScanwordPresenter> makeScanwordPresenter(Services& services,
                                                                 const std::shared_ptr<WinFlow>& winFlow);

} // namespace kormela
