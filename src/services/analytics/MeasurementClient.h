/// Sends web-analytics hits in version 1 of the measurement protocol.
#pragma once

#include "base/Lifetime.h"

#include <QJsonValue>
#include <QString>

#include <initializer_list>
#include <utility>

namespace kormela {

class Device;
class Http;
struct Deployment;
struct WebHit;

/// Hits go to `GA_URL`, and nowhere when that is empty; they count for `GA_TRACKING_ID` on a device and for
/// `GA_TRACKING_TEST_ID` in the simulator. A hit that is lost is not sent again.
class MeasurementClient {
public:
    MeasurementClient(const Deployment& deployment, Http& http, const Device& device);

    void logEvent(const WebHit& hit);
    void enterScene(const QString& sceneName);

private:
    using Fields = std::initializer_list<std::pair<const char*, QJsonValue>>;
    void send(Fields fields);

    const Deployment& deployment_;
    Http& http_;
    const Device& device_;
    Lifetime lifetime_;
};

} // namespace kormela
