/// The two panels that belong to no scene, as the other screens and the back key know them.
#pragma once

#include "base/Lifetime.h"

namespace kormela {

class Panel {
public:
    virtual ~Panel() = default;

    /// Whether its status is "show".
    virtual bool isShown() const = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

class SideMenuPanel : public Panel {
public:
    /// Gives the touch that is down to the panel's touch strip, so that a swipe from the edge pulls the panel out.
    virtual void takeTouch() = 0;
};

/// Each is null until a screen has made it.
struct Panels {
    Ref<SideMenuPanel> _slidemenu;
    Ref<Panel> keyboard;
};

} // namespace kormela
