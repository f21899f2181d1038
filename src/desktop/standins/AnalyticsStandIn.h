/// Stands in for the mobile and the product analytics: each call becomes a line of JSON in "analytics.log".
#pragma once

#include "platform/MobileAnalytics.h"
#include "platform/ProductAnalytics.h"

namespace kormela {

class Clock;
class FileSystem;

class AnalyticsStandIn final : public MobileAnalytics, public ProductAnalytics {
public:
    /// A log that has grown large is set aside as "analytics.old.log".
    AnalyticsStandIn(FileSystem& files, const Clock& clock);

    void init() override;
    void logEvent(const QString& name, const QJsonObject& params) override;
    void setUserProperty(const QString& name, const QString& value) override;
    void setCurrentScreen(const QString& screenName, const QString& screenClass) override;

    void init(const QString& projectToken) override;
    void identify(const QString& userId) override;
    void registerSuperProperties(const QJsonObject& properties) override;
    void track(const QString& event, const QJsonObject& properties) override;
    void setPeopleProperties(const QJsonObject& properties) override;

private:
    void write(const char* call, QJsonObject details = {});

    FileSystem& files_;
    const Clock& clock_;
};

} // namespace kormela
