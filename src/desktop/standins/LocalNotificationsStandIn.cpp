/*
 * Keeps notifications waiting across runs. `scheduled_` holds those still to come, each with a
 * timer, and `save` mirrors that map to the state file after a change. At start the constructor
 * sorts the stored ones into new timers and the one that counts as having launched the game. When
 * a timer ends, the notification leaves the map and the file before listeners hear of it.
 */
#include "desktop/standins/LocalNotificationsStandIn.h"

#include "platform/Clock.h"

#include <QJsonArray>

namespace kormela {
namespace {

const QString SCHEDULED = u"scheduled"_qs;

} // namespace

LocalNotificationsStandIn::LocalNotificationsStandIn(const StandIn::Host& host)
    : clock_(host.clock), standIn_(host, u"notifications"_qs, u"уведомления"_qs)
{
    for (const QJsonValue entry : standIn_.state().value(SCHEDULED).toArray()) {
        const LocalNotification notification{entry[u"alert"].toString(), entry[u"badge"].toInt(),
                                             entry[u"sound"].toString(), entry[u"custom"].toObject()};
        // With the clock at 1000, an entry due at 1060 gets a 60-second timer, and one due at 1000
        // becomes the launch notification. If several are past, the last in the file wins.
        if (const UnixTime due = entry[u"due"].toInteger(); due > clock_.unixTime())
            add(Seconds(due - clock_.unixTime()), notification);
        else
            launchNotification_ = notification;
    }
}

void LocalNotificationsStandIn::schedule(Seconds delay, const LocalNotification& notification)
{
    if (standIn_.isFailing(u"schedule"_qs))
        return;
    add(delay, notification);
    save();
}

void LocalNotificationsStandIn::cancelAll()
{
    // The timers hold iterators into `scheduled_`, so they must go together with its entries.
    timers_.renew();
    scheduled_.clear();
    save();
}

void LocalNotificationsStandIn::add(Seconds delay, const LocalNotification& notification)
{
    // Several notifications may share a due time. A multimap's iterators survive changes to other
    // entries, so the timer can keep this one to erase exactly its own.
    const auto entry = scheduled_.emplace(clock_.unixTime() + delay.count(), notification);
    clock_.after(timers_, delay, [this, entry, notification] {
        // Erased and saved before `emit`, because a listener may call `schedule` or `cancelAll`;
        // after a `clear` the iterator would be invalid.
        scheduled_.erase(entry);
        save();
        standIn_.toast(notification.alert);
        received.emit(notification);
    });
}

void LocalNotificationsStandIn::save()
{
    QJsonArray entries;
    for (const auto& [due, notification] : scheduled_)
        entries << QJsonObject{{u"due"_qs, due},
                               {u"alert"_qs, notification.alert},
                               {u"badge"_qs, notification.badge},
                               {u"sound"_qs, notification.sound},
                               {u"custom"_qs, notification.custom}};
    standIn_.state().save(SCHEDULED, entries);
}

} // namespace kormela
