/// "ПОДЕЛИСЬ СВОЕЙ ПОБЕДОЙ!": tells friends of a solved puzzle and the player's score.
#pragma once

#include "engine/scenes/Scene.h"
#include "kit/routes/SocialRoutes.h"
#include "services/social/ShareChannel.h"

namespace kormela {
class BackEvent;
class ConfigManager;
class ScanwordStorage;
class ShareChannels;
} // namespace kormela

namespace kormela::sharing {

class VictoryOverlay final : public ui::Scene<ShareParams> {
public:
    struct Collaborators {
        ShareChannels& channels;
        const ScanwordStorage& storage;
        const ConfigManager& config;
        BackEvent& backEvent;
    };

    explicit VictoryOverlay(const Collaborators& collaborators) : with_(collaborators) {}

private:
    void create(const ShareParams&) override;
    void share(ShareChannel channel);
    void leave();

    Collaborators with_;
};

} // namespace kormela::sharing
