/*
 * Plays a push service whose messages come from inside the program. `init` stores the handler, and
 * `deliver` calls it directly if the saved subscription allows.
 */
#include "desktop/standins/PushStandIn.h"

#include <utility>

namespace kormela {
namespace {

const QString TAGS = u"tags"_qs;
const QString SUBSCRIBED = u"subscribed"_qs;

} // namespace

PushStandIn::PushStandIn(const StandIn::Host& host) : standIn_(host, u"push"_qs, u"push-сообщений"_qs) {}

void PushStandIn::init(Owner owner, const QString&, const QString&, Handler handler)
{
    handler_ = guarded(std::move(owner), std::move(handler));
}

void PushStandIn::sendTag(const QString& key, const QString& value)
{
    // The tags are saved as one object, so it is read, changed and written whole to keep the other
    // keys.
    QJsonObject tags = standIn_.state().value(TAGS).toObject();
    tags[key] = value;
    standIn_.state().save(TAGS, tags);
}

void PushStandIn::setSubscription(bool isOn)
{
    standIn_.state().save(SUBSCRIBED, isOn);
}

bool PushStandIn::deliver(const QJsonObject& additionalData)
{
    // A subscription that was never saved counts as on. Only a saved false blocks messages.
    if (!handler_ || !standIn_.state().value(SUBSCRIBED).toBool(true) || standIn_.isFailing(u"deliver"_qs))
        return false;
    handler_({.text = u"Имитация push-сообщения"_qs, .additionalData = additionalData});
    return true;
}

} // namespace kormela
