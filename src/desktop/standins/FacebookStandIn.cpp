/*
 * Plays a social network with one user. Login and requests go through `standIn_`, which answers in
 * a later event, and `reportAs` turns each answer into an event for the single listener. The
 * sign-in is kept in the state file and decides whether there is a token and whether a request for
 * "me" succeeds. Posts from the link dialog bypass the listener.
 */
#include "desktop/standins/FacebookStandIn.h"

#include "base/Json.h"
#include "desktop/standins/Portrait.h"

#include <utility>

namespace kormela {
namespace {

const QString USER_NAME = u"Иван Петров"_qs;
const QString INSTALL_PUBLISHED = u"installPublished"_qs;

} // namespace

FacebookStandIn::FacebookStandIn(const StandIn::Host& host) : standIn_(host, u"facebook"_qs, u"Facebook"_qs) {}

// When "init" is to fail, `onInitialised` is not called at all and `isActive_` is left as it was,
// so a caller learns of the failure only by asking `isActive`.
void FacebookStandIn::init(Owner owner, std::function<void()> onInitialised)
{
    if (standIn_.isFailing(u"init"_qs))
        return;
    standIn_.later(std::move(owner), [this, onInitialised = std::move(onInitialised)] {
        // Set before the callback, which may already ask `isActive`.
        isActive_ = true;
        onInitialised();
    });
}

void FacebookStandIn::publishInstall()
{
    if (!standIn_.state().isSet(INSTALL_PUBLISHED))
        standIn_.state().save(INSTALL_PUBLISHED, true);
}

void FacebookStandIn::setConnectListener(Owner owner, Listener listener)
{
    listener_ = guarded(std::move(owner), std::move(listener));
}

void FacebookStandIn::login()
{
    standIn_.signIn(lifetime_, USER_NAME, reportAs(FacebookEvent::Type::Login));
}

QString FacebookStandIn::accessToken() const
{
    return standIn_.isSignedIn() ? u"stand-in"_qs : QString();
}

void FacebookStandIn::request(const QString& path)
{
    // Runs when the answer is due, not at the call: a sign-out in between turns the answer into a
    // failure. So does a path other than "me".
    const auto answer = [this, path] {
        if (path != u"me" || !standIn_.isSignedIn())
            return StandIn::failure();
        const QString id = json::toText(standIn_.state().value(u"userId"_qs)).value_or(u"3001"_qs);
        return ServiceResult::completed(json::encode(QJsonObject{{u"id"_qs, id}, {u"name"_qs, USER_NAME}}));
    };
    standIn_.perform(lifetime_, path, answer, reportAs(FacebookEvent::Type::Request));
}

QString FacebookStandIn::graphUrl() const
{
    return PORTRAITS_URL + u"facebook/"_qs;
}

void FacebookStandIn::showLinkDialog(const FacebookLink& link)
{
    const QJsonObject post{{u"title"_qs, link.title},
                           {u"name"_qs, link.name},
                           {u"link"_qs, link.link},
                           {u"description"_qs, link.description},
                           {u"picture"_qs, link.picture}};
    const QString text = link.title + link.name + u'\n' + link.description.trimmed() + u'\n' + link.link;
    standIn_.askToPost(lifetime_, text, post, [this](const ServiceResult& result) {
        if (result.isError())
            standIn_.toast(u"не удалось опубликовать"_qs);
    });
}

// Looks up `listener_` when the result arrives, so an answer goes to the listener set at that
// time, even if another was set when the operation began. Without a listener the result is
// dropped.
ServiceCallback FacebookStandIn::reportAs(FacebookEvent::Type type)
{
    return [this, type](const ServiceResult& result) {
        // A copy, because the listener may set its successor.
        if (const Listener listener = listener_)
            listener({type, result});
    };
}

} // namespace kormela
