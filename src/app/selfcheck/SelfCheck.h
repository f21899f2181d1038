/// The self-check mode: in place of the game, a diagnostic run on a sample catalogue and a sample series.
#pragma once

#include "app/selfcheck/Manager.h"
#include "base/Lifetime.h"

namespace kormela {
struct Deployment;
struct Services;
namespace ui {
class SceneManager;
}
} // namespace kormela

namespace kormela::selfcheck {

class SelfCheck {
public:
    /// The mode replaces the catalogue, so a host that gets true must give it a data folder apart from the player's.
    static bool isRequested(const Deployment& deployment, const FileSystem& files);

    SelfCheck(Services& services, ui::SceneManager& scenes, DeveloperTools& tools);

    /// The services must be up.
    void start();

private:
    void installSample();
    void runChecks();

    Services& with_;
    Manager manager_;
    Lifetime lifetime_;
};

} // namespace kormela::selfcheck
