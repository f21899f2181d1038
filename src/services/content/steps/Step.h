/// One step of a start-up that goes step by step.
#pragma once

#include <functional>

namespace kormela::steps {

enum class StepResult { Done, Failed };

class Step {
public:
    using EndCallback = std::function<void(StepResult)>;

    virtual ~Step() = default;

    /// Runs the step, which ends with one call of `tryEndLoadModule`.
    virtual void init(EndCallback tryEndLoadModule) = 0;
};

} // namespace kormela::steps
