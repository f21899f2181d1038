/*
 * Appends calls made to two analytics interfaces to one local log. Each public method packs its
 * arguments into a JSON object and hands it to `write`, which adds the call's name and the time.
 * The prefix "mobile." or "product." keeps the two interfaces apart, as both have an `init`.
 * Nothing is kept in memory between calls.
 */
#include "desktop/standins/AnalyticsStandIn.h"

#include "base/Json.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

#include <QFileInfo>

namespace kormela {
namespace {

const File LOG{u"analytics.log"_qs, Folder::ApplicationSupport};
const File OLD_LOG{u"analytics.old.log"_qs, Folder::ApplicationSupport};
constexpr qint64 LARGE_LOG_BYTES = 1 << 20;

} // namespace

AnalyticsStandIn::AnalyticsStandIn(FileSystem& files, const Clock& clock) : files_(files), clock_(clock)
{
    if (QFileInfo(files_.pathForFile(LOG).value_or(QString())).size() > LARGE_LOG_BYTES)
        files_.moveFile(LOG, OLD_LOG);
}

void AnalyticsStandIn::init()
{
    write("mobile.init");
}

void AnalyticsStandIn::logEvent(const QString& name, const QJsonObject& params)
{
    write("mobile.logEvent", {{"name", name}, {"params", params}});
}

void AnalyticsStandIn::setUserProperty(const QString& name, const QString& value)
{
    write("mobile.setUserProperty", {{"name", name}, {"value", value}});
}

void AnalyticsStandIn::setCurrentScreen(const QString& screenName, const QString& screenClass)
{
    write("mobile.setCurrentScreen", {{"name", screenName}, {"class", screenClass}});
}

void AnalyticsStandIn::init(const QString& /*projectToken*/)
{
    write("product.init");
}

void AnalyticsStandIn::identify(const QString& userId)
{
    write("product.identify", {{"name", userId}});
}

void AnalyticsStandIn::registerSuperProperties(const QJsonObject& properties)
{
    write("product.registerSuperProperties", {{"params", properties}});
}

void AnalyticsStandIn::track(const QString& event, const QJsonObject& properties)
{
    write("product.track", {{"name", event}, {"params", properties}});
}

void AnalyticsStandIn::setPeopleProperties(const QJsonObject& properties)
{
    write("product.setPeopleProperties", {{"params", properties}});
}

void AnalyticsStandIn::write(const char* call, QJsonObject details)
{
    // `insert` replaces an equal key, so these two win over whatever `details` holds. Event
    // parameters sit one level down, under "params", and cannot clash with them.
    details.insert(u"call", call);
    details.insert(u"time", clock_.unixTime());
    files_.appendToFile(LOG, json::encode(details) + '\n');
}

} // namespace kormela
