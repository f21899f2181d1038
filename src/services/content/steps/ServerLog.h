/// The start-up step that connects the hint log to the balance and logs the start.
#pragma once

#include "services/content/steps/Step.h"

namespace kormela {

class ConfigManager;
class Device;
class ServerLog;

namespace steps {

class ServerLog final : public Step {
public:
    ServerLog(kormela::ServerLog& log, const ConfigManager& configManager, const Device& device)
        : log_(log), configManager_(configManager), device_(device)
    {}

    void init(EndCallback tryEndLoadModule) override;

private:
    kormela::ServerLog& log_;
    const ConfigManager& configManager_;
    const Device& device_;
};

} // namespace steps
} // namespace kormela
