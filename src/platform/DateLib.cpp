/*
 * Works out calendar days and differences between moments in local time, and asks the server for
 * its time. That time comes from the `Date` header of the status answer, which `parseHttpDate`
 * reads as UTC.
 */
#include "platform/DateLib.h"

#include "base/Deployment.h"
#include "base/Json.h"
#include "platform/Clock.h"
#include "platform/Http.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace kormela::DateLib {
namespace {

constexpr Milliseconds STATUS_TIMEOUT = 5s;

} // namespace

QDateTime getCurrentDateTable(const Clock& clock)
{
    return clock.now().date().startOfDay();
}

QDateTime getTomorrowDateTable(const Clock& clock)
{
    return getCurrentDateTable(clock).addSecs(getTimeDay().count());
}

TimeDifference timeDiff(UnixTime time1, UnixTime time2)
{
    const QDateTime later = QDateTime::fromSecsSinceEpoch(std::max(time1, time2));
    const QDateTime earlier = QDateTime::fromSecsSinceEpoch(std::min(time1, time2));
    // Is -1 when only the later moment has summer time, which takes the added hour out again:
    // 12:00 in winter to 13:00 in summer counts as no hours.
    const int daylightShift = int{earlier.isDaylightTime()} - int{later.isDaylightTime()};

    // Carries from each unit to the next larger one, so the fields below must be worked out from
    // seconds up to years.
    int borrow = 0;
    const auto unit = [&borrow](int difference, int range) {
        difference -= std::exchange(borrow, 0);
        // Hours can need two rounds: 0 o'clock less 23, less a borrowed hour and a shift of one is
        // -25, which becomes 23 with two days borrowed.
        for (; difference < 0; difference += range)
            ++borrow;
        return difference;
    };
    // From 30 January 23:50 to 2 March 00:10 the minutes become 20, the hours 0, the days 2 - 30 -
    // 1 + 31 = 2 and the months 1.
    return {.sec = unit(later.time().second() - earlier.time().second(), 60),
            .min = unit(later.time().minute() - earlier.time().minute(), 60),
            .hour = unit(later.time().hour() + daylightShift - earlier.time().hour(), 24),
            .day = unit(later.date().day() - earlier.date().day(), earlier.date().daysInMonth()),
            .month = unit(later.date().month() - earlier.date().month(), 12),
            .year = later.date().year() - earlier.date().year() - borrow,
            .swapped = time1 < time2};
}

std::optional<UnixTime> parseHttpDate(const QString& text)
{
    static const QRegularExpression form(uR"([A-Za-z]+, (\d+ [A-Za-z]{3} \d{4}) (\d+:\d+:\d+) GMT)"_qs);
    const QRegularExpressionMatch parts = form.match(text);
    // The C locale reads the English month names whatever the device's language. A text of another
    // form leaves the captures empty, so date and time are invalid.
    const QDate date = QLocale::c().toDate(parts.captured(1), u"d MMM yyyy"_qs);
    const QTime time = QLocale::c().toTime(parts.captured(2), u"h:m:s"_qs);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
}

Handle getServerTime(Owner owner, Http& http, const Deployment& deployment, ServerTimeCallback callback)
{
    const auto onEnded = [callback = std::move(callback)](const HttpResponse& response) {
        if (response.isError) {
            callback(std::nullopt);
            return;
        }
        const auto time = parseHttpDate(response.header(u"Date"_qs).value_or(QString()));
        // The header alone is not enough: the time is passed on only when the body also reports
        // "ok".
        if (time && json::decode(response.body)[u"kv_status"] == u"ok"_qs)
            callback(time);
    };
    return http.request(std::move(owner), {.url = deployment.STATUS_URL, .timeout = STATUS_TIMEOUT}, onEnded);
}

void getCurrentTime(Owner owner, Http& http, const Deployment& deployment, ServerTimeCallback callback)
{
    getServerTime(std::move(owner), http, deployment, std::move(callback));
}

} // namespace kormela::DateLib
