/// The phone's client of the product analytics service.
#pragma once

#include <QJsonObject>
#include <QString>

namespace kormela {

class ProductAnalytics {
public:
    virtual ~ProductAnalytics() = default;

    virtual void init(const QString& projectToken) = 0;
    virtual void identify(const QString& userId) = 0;
    /// These travel with every later event.
    virtual void registerSuperProperties(const QJsonObject& properties) = 0;
    virtual void track(const QString& event, const QJsonObject& properties) = 0;
    virtual void setPeopleProperties(const QJsonObject& properties) = 0;
};

} // namespace kormela
