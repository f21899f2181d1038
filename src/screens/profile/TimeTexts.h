/// How the profile writes lengths of time.
#pragma once

#include "base/Time.h"

#include <QString>

namespace kormela::profile {

inline const QString LAST_SYNC_LABEL = u"Последний раз:"_qs;

QString lastSyncText(Seconds elapsed);
QString worldRecordText(Seconds time);

} // namespace kormela::profile
