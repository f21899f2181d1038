/// The tile list of the game's screens. It starts out with its coming-soon tile.
#pragma once

#include "screens/catalogue/tiles/TileList.h"

namespace kormela::catalogue {

class ListScanwordsManager final : public TileList {
public:
    /// `padding` lies left of the grid and above it.
    ListScanwordsManager(ui::Stage& stage, const Collaborators& collaborators, Options options, double padding = 0)
        : TileList(stage, collaborators, std::move(options), {padding, padding})
    {
        showCommingSoon();
    }

    /// Changes nothing.
    void setIsUpdateView(bool) const
    {
        qInfo("setIsUpdateView is deprecated: the state of the list is now detected automatically");
    }
};

} // namespace kormela::catalogue
