/// Asks the API server whether a VK or Facebook id has an account.
#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"
#include "services/account/AccountRequest.h"

#include <QString>

#include <functional>

namespace kormela {

class UserExists {
public:
    UserExists(Http& http, const Deployment& deployment) : http_(http), deployment_(deployment) {}

    /// The listener is called only when the server answered.
    Handle isExists(Owner owner, RegistrationType type, const QString& socialId,
                    std::function<void(bool isExists)> listener);

private:
    Http& http_;
    const Deployment& deployment_;
};

} // namespace kormela
