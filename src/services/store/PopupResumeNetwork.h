/// Follows up a purchase that was tried offline, across restarts: says when the player is to be led back to the shop.
#pragma once

#include "base/Lifetime.h"
#include "base/Signal.h"

namespace kormela {

class ObservableResumeNetwork;
class Preferences;

class PopupResumeNetwork {
public:
    PopupResumeNetwork(ObservableResumeNetwork& watcher, Preferences& preferences);

    void init();

    /// The connection is back: the listener shows the popup on the current scene.
    Signal<> popupDue;

private:
    void onConnected();

    ObservableResumeNetwork& watcher_;
    Preferences& preferences_;
    Lifetime lifetime_;
};

} // namespace kormela
