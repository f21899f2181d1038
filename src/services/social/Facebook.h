/// Sets up the Facebook client and posts links through it.
#pragma once

#include "base/Lifetime.h"
#include "platform/FacebookClient.h"

namespace kormela {

class Facebook {
public:
    explicit Facebook(FacebookClient& client) : client_(client) {}

    void init();
    /// Shows the link dialog, after a sign-in when one is needed.
    void post(const FacebookLink& link);

    bool isLoggedIn() const { return client_.isActive() && !client_.accessToken().isEmpty(); }
    void logout() { client_.logout(); }

private:
    FacebookClient& client_;
    Lifetime lifetime_;
};

} // namespace kormela
