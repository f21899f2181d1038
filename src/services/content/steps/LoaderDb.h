/// The start-up step that gets the catalogue open, and reports how long that took.
#pragma once

#include "base/Lifetime.h"
#include "services/content/steps/Step.h"

namespace kormela {

class Catalog;
class Clock;
class Composite;
class Loader;
class ScanwordStorage;
class ServerLog;

namespace steps {

class LoaderDb final : public Step {
public:
    struct Collaborators {
        const Clock& clock;
        kormela::Loader& loader;
        const Catalog& catalog;
        const ScanwordStorage& storage;
        Composite& analytics;
        kormela::ServerLog& serverLog;
    };

    explicit LoaderDb(const Collaborators& collaborators) : with_(collaborators) {}

    /// Without a catalogue the step fails, and the loader shows its alert.
    void init(EndCallback tryEndLoadModule) override;
    bool isInit() const;

private:
    Collaborators with_;
    Lifetime lifetime_;
};

} // namespace steps
} // namespace kormela
