/// The phone's client of the mobile analytics service.
#pragma once

#include <QJsonObject>
#include <QString>

namespace kormela {

/// Any operation may raise.
class MobileAnalytics {
public:
    virtual ~MobileAnalytics() = default;

    virtual void init() = 0;
    virtual void logEvent(const QString& name, const QJsonObject& params) = 0;
    virtual void setUserProperty(const QString& name, const QString& value) = 0;
    virtual void setCurrentScreen(const QString& screenName, const QString& screenClass) = 0;
};

} // namespace kormela
