/*
 * Posts the registration type and the social id to `checker.php` and reduces the reply to a yes or
 * no.
 */
#include "services/account/UserExists.h"

#include <utility>

namespace kormela {

Handle UserExists::isExists(Owner owner, RegistrationType type, const QString& socialId,
                            std::function<void(bool isExists)> listener)
{
    const HttpRequest request =
        accountRequest(deployment_, HttpMethod::Post, u"checker.php"_qs,
                       {{u"registration_type"_qs, registrationTypeName(type)}, {u"social_id"_qs, socialId}});
    return http_.request(std::move(owner), request, [listener = std::move(listener)](const HttpResponse& response) {
        // A failed request stays silent, since `false` would read as an id without an account.
        if (response.isOk())
            listener(acceptedAnswer(response).has_value());
    });
}

} // namespace kormela
