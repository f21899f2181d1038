/// A running tutorial: steps through its items with a selector and, above that, the navigator's buttons.
#pragma once

#include "engine/display/Group.h"
#include "kit/tutorial/AdapterTutorialCoordinates.h"
#include "kit/tutorial/TutorialItem.h"

#include <vector>

namespace kormela {

class NavigatorBottomButtons;
class Selector;

class TutorialManager : public ui::Group {
public:
    /// Starts a tutorial of at least one step in front of all that is in `view`. It lasts until the player ends it;
    /// the listener hears of every event after it was handled.
    static TutorialManager& create(ui::Group& view, std::vector<TutorialItem> tutorialItems,
                                   TutorialListener listener = {});

    TutorialManager(ui::Stage& stage, std::vector<TutorialItem> tutorialItems, TutorialListener listener);

    void destroy() { removeSelf(); }

private:
    void onEvent(TutorialEvent event);
    void showStep(std::size_t index);

    std::vector<TutorialItem> items_;
    TutorialListener listener_;
    Selector& selector_;
    NavigatorBottomButtons& navigator_;
    std::size_t index_ = 0;
};

} // namespace kormela
