/*
 * Resumes the watcher at start-up if the saved flag is set; when the connection answers, it emits
 * the signal, stops the watcher and clears the flag.
 */
#include "services/store/PopupResumeNetwork.h"

#include "platform/Preferences.h"
#include "services/store/ObservableResumeNetwork.h"

namespace kormela {

PopupResumeNetwork::PopupResumeNetwork(ObservableResumeNetwork& watcher, Preferences& preferences)
    : watcher_(watcher), preferences_(preferences)
{}

void PopupResumeNetwork::init()
{
    watcher_.init(lifetime_, [this] { onConnected(); });
    if (preferences_.isSet(PREFERENCE_BUY_WITHOUT_NETWORK))
        watcher_.startCheck();
}

void PopupResumeNetwork::onConnected()
{
    popupDue.emit();
    watcher_.stopCheck();
    preferences_.save(PREFERENCE_BUY_WITHOUT_NETWORK, false);
}

} // namespace kormela
