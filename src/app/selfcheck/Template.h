/// What a new check module of the game starts from: empty hooks, the runner, the services and the assertions.
#pragma once

#include "app/Services.h"
#include "app/selfcheck/CheckModule.h"
#include "base/Lifetime.h"
#include "base/Utils.h"
#include "platform/Clock.h"

namespace kormela::selfcheck {

/// A module is run once it is listed in "checks/Modules.cpp".
class Template : public CheckModule {
public:
    explicit Template(Services& services) : with_(services), utils_([&services] { return services.clock.uptime(); }) {}

    void init(Manager& runner) override { runner_ = &runner; }
    const Lifetime& lifetime() const { return lifetime_; }

protected:
    Services& with() const { return with_; }
    const Utils& utils() const { return utils_; }
    Manager& runner() const { return *runner_; }

private:
    Services& with_;
    Utils utils_;
    Manager* runner_ = nullptr;
    Lifetime lifetime_;
};

} // namespace kormela::selfcheck
