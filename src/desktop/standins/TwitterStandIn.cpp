/*
 * Plays Twitter with one fixed user, leaving the sign-in, the simulated failures and the record of
 * posts to the shared StandIn. A tweet signs the user in first when needed and is then recorded,
 * while lookups know no other user. Results come back through the callbacks passed in, except for
 * screenName, which answers directly.
 */
#include "desktop/standins/TwitterStandIn.h"

#include <utility>

namespace kormela {
namespace {

const TwitterUser USER{u"ivan_petrov"_qs, u"Иван Петров"_qs};

} // namespace

TwitterStandIn::TwitterStandIn(const StandIn::Host& host) : standIn_(host, u"twitter"_qs, u"Twitter"_qs) {}

void TwitterStandIn::login(Owner owner, ServiceCallback onEnded)
{
    standIn_.signIn(std::move(owner), u'@' + USER.screenName, std::move(onEnded));
}

std::optional<QString> TwitterStandIn::screenName() const
{
    return standIn_.isSignedIn() ? std::optional(USER.screenName) : std::nullopt;
}

void TwitterStandIn::tweet(Owner owner, const QString& status, const std::optional<File>& picture,
                           ServiceCallback onEnded)
{
    QJsonObject post{{u"status"_qs, status}};
    if (picture)
        post.insert(u"picture", standIn_.picturePath(*picture));

    // The work below runs under lifetime_, not the caller's owner, so the tweet goes on if the
    // owner is gone. That is why the owner is checked here by hand before onEnded.
    const ServiceCallback end = [this, owner = std::move(owner),
                                 onEnded = std::move(onEnded)](const ServiceResult& result) {
        if (result.isError())
            standIn_.toast(u"не удалось опубликовать"_qs);
        if (owner.isAlive())
            onEnded(result);
    };
    const auto publish = [this, post] {
        standIn_.record(post);
        return ServiceResult::completed();
    };
    const auto send = [this, publish, end] { standIn_.perform(lifetime_, u"tweet"_qs, publish, end); };

    // A login that does not complete skips the posting and goes straight to end, which shows the
    // toast only for an error.
    if (standIn_.isSignedIn())
        send();
    else
        login(lifetime_, [send, end](const ServiceResult& result) { result.isCompleted() ? send() : end(result); });
}

void TwitterStandIn::getUser(Owner owner, const QString& screenName, UserCallback onFound)
{
    // Decided at the time of the call, not when the callback runs.
    const bool isFound = screenName == USER.screenName && !standIn_.isFailing(u"user"_qs);
    standIn_.later(std::move(owner),
                   [isFound, onFound = std::move(onFound)] { onFound(isFound ? std::optional(USER) : std::nullopt); });
}

void TwitterStandIn::getProfileImage(Owner owner, const QString& screenName, const QString& size,
                                     ServiceCallback onEnded)
{
    // The size goes into the file name: "big" gives ivan_petrov_big.png.
    const File target{u"%1_%2.png"_qs.arg(screenName, size), Folder::Temporary};
    const auto save = [this, screenName, target] { return standIn_.savePortrait(screenName, target); };
    standIn_.perform(std::move(owner), u"picture"_qs, save, std::move(onEnded));
}

} // namespace kormela
