/// A tutorial's spotlight, arrow and captions. While it exists the screen beneath takes no touches.
#pragma once

#include "engine/display/Group.h"
#include "kit/tutorial/TutorialItem.h"

namespace kormela {

class Selector : public ui::Group {
public:
    explicit Selector(ui::Stage& stage, const QString& selectMast = u"Images/circlemask.png"_qs);

    /// The spotlight jumps, the arrow glides, and the captions appear once it has arrived.
    void selectItem(const TutorialItem& item);
    void destroy() { removeSelf(); }

private:
    void drawCaptions(const TutorialItem& item);

    ui::Rect& spotlight_;
    ui::Image& arrow_;
    Ref<ui::Group> captions_;
    bool isFirstStep_ = true;
};

} // namespace kormela
