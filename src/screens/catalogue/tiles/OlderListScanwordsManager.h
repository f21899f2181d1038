/// The older tile list, which no screen uses. It gets its coming-soon tile only with the first page.
#pragma once

#include "screens/catalogue/tiles/TileList.h"

namespace kormela::catalogue::older {

struct ListOptions {
    double paddingLeft = 0;
    double paddingTop = 0;
    /// A long press shows no crosses, although the next tap on a tile is still spent on leaving the mode.
    bool disableDeleteMode = false;
};

class ListScanwordsManager final : public TileList {
public:
    ListScanwordsManager(ui::Stage& stage, const Collaborators& collaborators, Options options,
                         const ListOptions& own = {})
        : TileList(stage, collaborators, std::move(options), {own.paddingLeft, own.paddingTop}),
          disableDeleteMode_(own.disableDeleteMode)
    {}

    void showCommingSoon() override
    {
        TileList::showCommingSoon();
        fitScrollHeight();
    }

private:
    void onLongPress() override
    {
        if (!disableDeleteMode_)
            showDeleteButtons();
    }

    bool disableDeleteMode_;
};

} // namespace kormela::catalogue::older
