/*
 * Recognises the first run by the absence of a marker file, and keeps the session's named values
 * in memory.
 */
#include "services/analytics/FirstSession.h"

#include "base/Error.h"
#include "platform/FileSystem.h"

namespace kormela {

bool FirstSession::init()
{
    const File marker{u"first_session"_qs};
    // The run counts as the first only if the marker was also written. Otherwise a failing disk
    // would make every start look like the first.
    if (!files_.fileIsExists(marker) && files_.saveToFile(marker, {}))
        isFirstSession_ = true;
    isInitialised_ = true;
    return isFirstSession_;
}

bool FirstSession::isFirstSession() const
{
    requireInit("isFirstSession");
    return isFirstSession_;
}

void FirstSession::setParam(const QString& name, const QJsonValue& value)
{
    requireInit("setParam");
    counters_.insert(name, value);
}

void FirstSession::incParam(const QString& name, double amount)
{
    requireInit("incParam");
    // An absent name or a text counts as 0, so the first default call stores 1.
    counters_.insert(name, counters_.value(name).toDouble() + amount);
}

const QJsonObject& FirstSession::getSessionLog() const
{
    requireInit("getSessionLog");
    return counters_;
}

void FirstSession::requireInit(const char* operation) const
{
    if (!isInitialised_)
        throw Error(u"you must call 'init' before use '%1'"_qs.arg(QLatin1String(operation)));
}

} // namespace kormela
