/// Checks what every screen stands on: the way through the wait overlay, and the device's description of itself.
#pragma once

#include "app/selfcheck/Template.h"

namespace kormela::selfcheck {

class TestShell final : public Template {
public:
    using Template::Template;

    std::vector<Check> checks() override;

private:
    void testWaitOverlay();
    void testDeviceInfo() const;
};

} // namespace kormela::selfcheck
