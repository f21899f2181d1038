/// A tutorial's three buttons: a step back, the end, and a step forward.
#pragma once

#include "engine/display/Group.h"
#include "kit/tutorial/TutorialItem.h"

#include <map>

namespace kormela {

struct ScreenGeometry;

class NavigatorBottomButtons : public ui::Group {
public:
    explicit NavigatorBottomButtons(ui::Stage& stage);

    /// The buttons' upper edge.
    static double top(const ScreenGeometry& screen);

    void setListener(TutorialListener listener) { listener_ = std::move(listener); }
    void hideButton(TutorialEvent name) { buttons_.at(name)->setAlpha(0); }
    void showButton(TutorialEvent name) { buttons_.at(name)->setAlpha(1); }
    void destroy() { removeSelf(); }

private:
    ui::Group& addButton(TutorialEvent type, int column, const QString& picture, const QString& label, Color color);

    TutorialListener listener_;
    std::map<TutorialEvent, ui::Group*> buttons_;
};

} // namespace kormela
