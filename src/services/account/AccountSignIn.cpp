/*
 * Starts a game-services sign-in and decides by the stored user what follows. Without an account
 * the player is registered; at start-up an existing account may be linked instead. The game
 * services keep one listener, so the later of two calls here replaces the earlier one's.
 */
#include "services/account/AccountSignIn.h"

#include "model/settings/User.h"
#include "services/account/GooglePlayGameServices.h"
#include "services/account/UserLogin.h"
#include "services/account/UserUpdate.h"

namespace kormela {

AccountSignIn::AccountSignIn(GooglePlayGameServices& gameServices, UserLogin& userLogin, UserUpdate& userUpdate,
                             const User& user)
    : gameServices_(gameServices), userLogin_(userLogin), userUpdate_(userUpdate), user_(user)
{}

void AccountSignIn::signIn()
{
    gameServices_.auth(lifetime_, [this](const GameServicesEvent& event) {
        // Other events arrive here too, hence the test. The id is read on arrival, as an account
        // may have been made since the call.
        if (event.isSuccessfulLogin() && !user_.id)
            userLogin_.registrationService(event.player, RegistrationType::Gpgs);
    });
}

void AccountSignIn::signInAtStartUp()
{
    gameServices_.auth(lifetime_, [this](const GameServicesEvent& event) {
        if (!event.isSuccessfulLogin())
            return;
        if (user_.id)
            link(event);
        else
            userLogin_.registrationService(event.player, RegistrationType::Gpgs);
    });
}

void AccountSignIn::link(const GameServicesEvent& event)
{
    const bool isLinked = user_.registration_type == registrationTypeName(RegistrationType::Gpgs);
    // All three values are optional and dereferenced below; if one is missing, no link is
    // attempted.
    if (!isLinked && user_.id && user_.hash && event.player.playerId)
        userUpdate_.update(*user_.id, *user_.hash, *event.player.playerId);
}

} // namespace kormela
