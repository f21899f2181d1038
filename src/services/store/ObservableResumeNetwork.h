/// Polls a public address to learn when the connection is back.
#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"

#include <QString>

#include <functional>

namespace kormela {

class Clock;
class Http;
struct Deployment;

/// Set from a purchase tried offline until the player has been told that the connection is back.
inline const QString PREFERENCE_BUY_WITHOUT_NETWORK = u"buyWithoutNetwork"_qs;

class ObservableResumeNetwork {
public:
    ObservableResumeNetwork(Clock& clock, Http& http, const Deployment& deployment);

    /// Sets what is called at each answer, whatever its status.
    void init(Owner owner, std::function<void()> callback);
    /// Does nothing while the watcher runs.
    void startCheck();
    /// Drops the answers that are still on their way too.
    void stopCheck();

private:
    void probe();

    Clock& clock_;
    Http& http_;
    QString url_;
    std::function<void()> callback_;
    Handle timer_;
    Lifetime watch_;
};

} // namespace kormela
