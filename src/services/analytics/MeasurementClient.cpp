/*
 * Both kinds of hit end in `send`, which joins their fields to the common ones, encodes them as a
 * form and posts the result without waiting for a reply to act on.
 */
#include "services/analytics/MeasurementClient.h"

#include "base/Deployment.h"
#include "base/Json.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "services/analytics/AnalyticsReport.h"

#include <QByteArrayList>
#include <QUrl>
#include <QUuid>

namespace kormela {

MeasurementClient::MeasurementClient(const Deployment& deployment, Http& http, const Device& device)
    : deployment_(deployment), http_(http), device_(device)
{}

void MeasurementClient::logEvent(const WebHit& hit)
{
    send({{"t", "event"}, {"ec", hit.category}, {"ea", hit.action}, {"el", hit.label}, {"ev", hit.value}});
}

void MeasurementClient::enterScene(const QString& sceneName)
{
    send({{"t", "screenview"}, {"cd", sceneName}});
}

void MeasurementClient::send(Fields fields)
{
    if (deployment_.GA_URL.isEmpty())
        return;
    const DeviceInfo& device = device_.info();
    // The client id is the same in every run and does not give the device's own id away.
    const QUuid clientId = QUuid::createUuidV5({}, deployment_.APP_PACKAGE + device.deviceId);
    // An initializer list does not own its elements: they live as long as `common` does here, so
    // it must not be stored or returned.
    const Fields common{
        {"v", 1},
        {"tid", device.isDevice() ? deployment_.GA_TRACKING_ID : deployment_.GA_TRACKING_TEST_ID},
        {"cid", clientId.toString(QUuid::WithoutBraces)},
        {"an", device.appName},
        {"av", device.appVersionString},
    };

    // A value that has no text drops its whole pair, so a hit without a label carries no `el`.
    // Values are percent-encoded to keep separators out: the label `a&b` goes as `el=a%26b`. Keys
    // go as they are, being plain literals.
    QByteArrayList pairs;
    for (const Fields& part : {common, fields})
        for (const auto& [key, value] : part)
            if (const auto text = json::toText(value))
                pairs << QByteArray(key) + '=' + QUrl::toPercentEncoding(*text);
    http_.request(lifetime_,
                  {.url = deployment_.GA_URL,
                   .method = HttpMethod::Post,
                   .headers = {{u"Content-Type"_qs, u"application/x-www-form-urlencoded"_qs}},
                   .body = pairs.join('&')},
                  {});
}

} // namespace kormela
