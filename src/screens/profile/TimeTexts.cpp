/*
 * Turns a length of time into Russian text, as a rough age or as an exact record.
 */
#include "screens/profile/TimeTexts.h"

#include <QStringList>

#include <utility>

namespace kormela::profile {

QString lastSyncText(Seconds elapsed)
{
    if (elapsed < 1min)
        return LAST_SYNC_LABEL + u" только что"_qs;

    // Zero parts are skipped and seconds dropped: 86,580 seconds give 1 day and 3 minutes, without
    // hours.
    const std::pair<qint64, QString> parts[] = {
        {elapsed / 24h, u"д."_qs}, {elapsed % 24h / 1h, u"ч."_qs}, {elapsed % 1h / 1min, u"мин."_qs}};
    QStringList words{LAST_SYNC_LABEL};
    for (const auto& [count, unit] : parts)
        if (count > 0)
            words << QString::number(count) << unit;
    return (words << u"назад"_qs).join(u' ');
}

QString worldRecordText(Seconds time)
{
    constexpr int PLACES = 2;
    // Short numbers are padded with spaces: 3725 seconds give " 1", " 2" and " 5".
    return u"%1 ч. %2 м. %3 с."_qs.arg(time / 1h, PLACES).arg(time % 1h / 1min, PLACES).arg(time % 1min / 1s, PLACES);
}

} // namespace kormela::profile
