/// Registers the player on the API server, or signs in to the account that it holds, and brings over the progress.
#pragma once

#include "base/Lifetime.h"
#include "base/Signal.h"
#include "services/account/AccountRequest.h"
#include "services/account/PlayerRecord.h"

#include <QString>

namespace kormela {

class Clock;
class ConfigManager;
class FirstSession;
class NativeUi;
class SessionLog;
class Synchronizer;
struct User;

class UserLogin {
public:
    struct Collaborators {
        Http& http;
        Clock& clock;
        NativeUi& nativeUi;
        const Deployment& deployment;
        ConfigManager& config;
        User& user;
        Synchronizer& synchronizer;
        SessionLog& sessionLog;
        FirstSession& firstSession;
    };

    explicit UserLogin(const Collaborators& collaborators) : with_(collaborators) {}

    /// The outcome shows in `user`, in a toast and in the synchronisation that follows. It is tied to no screen.
    void registrationService(const PlayerRecord& player, RegistrationType type, const QString& socialId = {});

    /// The synchronisation after a sign-in has ended, well or not, and the settings are read anew: a home screen
    /// that is showing is out of date.
    Signal<> synchronised;

private:
    void refuse(const PlayerRecord& player, const QString& type, const QString& socialId);
    void onAnswer(const HttpResponse& response, const QString& playerName, const QString& type);
    void synchronise();

    Collaborators with_;
    Lifetime lifetime_;
};

} // namespace kormela
