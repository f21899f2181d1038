#include "services/config/TimeEvents.h"

#include "base/Json.h"
#include "model/catalogue/ScanwordStorage.h"
#include "model/settings/User.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"

#include <QDateTime>
#include <QRegularExpression>

namespace kormela {
namespace {

const QString TOTAL_USE_TIME = u"sumTimeSessions"_qs;

} // namespace

TimeEvents::TimeEvents(const Clock& clock, Preferences& preferences, Catalog& catalog, const User& user)
    : clock_(clock), preferences_(preferences), catalog_(catalog), user_(user)
{}

void TimeEvents::updateLastSuspendTime()
{
    lastSuspend_ = clock_.unixTime();
}

void TimeEvents::updateLastCurrectVaveTime()
{
    lastCorrectWord_ = clock_.unixTime();
}

void TimeEvents::updateLastShowPopupBuy()
{
    lastShopPrompt_ = clock_.unixTime();
}

void TimeEvents::updateSumTimeSessions()
{
    preferences_.save(TOTAL_USE_TIME, qint64((getSumTimeSessions() + clock_.uptime()).count()));
}

Milliseconds TimeEvents::getSumTimeSessions() const
{
    return Milliseconds(qRound64(json::toNumber(preferences_.value(TOTAL_USE_TIME)).value_or(0)));
}

Seconds TimeEvents::getBestSolvingTime() const
{
    return ScanwordStorage(catalog_, clock_).getBestSolvingTime();
}

UnixTime TimeEvents::convertUnixtimeToDate(const QString& text)
{
    static const QRegularExpression form(uR"((\d+)-(\d+)-(\d+) (\d+):(\d+):(\d+))"_qs);
    const QRegularExpressionMatch match = form.match(text);
    const auto part = [&](int index) { return match.captured(index).toInt(); };
    const QDateTime moment(QDate(part(1), part(2), part(3)), QTime(part(4), part(5), part(6)));
    return moment.isValid() ? moment.toSecsSinceEpoch() : 0;
}

UnixTime TimeEvents::getUserDateAdded() const
{
    return convertUnixtimeToDate(user_.date_added.value_or(QString()));
}

} // namespace kormela
