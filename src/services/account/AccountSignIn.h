/// The roads from a game-services sign-in to an account. They outlive the screen that starts them.
#pragma once

#include "base/Lifetime.h"

namespace kormela {

class GooglePlayGameServices;
class UserLogin;
class UserUpdate;
struct GameServicesEvent;
struct User;

class AccountSignIn {
public:
    AccountSignIn(GooglePlayGameServices& gameServices, UserLogin& userLogin, UserUpdate& userUpdate, const User& user);

    /// Signs in, and registers a player who has no account.
    void signIn();
    /// As `signIn`, and attaches the player to an account that was made another way.
    void signInAtStartUp();

private:
    void link(const GameServicesEvent& event);

    GooglePlayGameServices& gameServices_;
    UserLogin& userLogin_;
    UserUpdate& userUpdate_;
    const User& user_;
    Lifetime lifetime_;
};

} // namespace kormela
