/// What an analytics operation tells, in a form that each service's adapter can translate.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <variant>

namespace kormela {

/// An event hit of the web analytics. Each part is a text, a number, or no value when the event has none.
struct WebHit {
    QString category;
    QJsonValue action;
    QJsonValue label;
    QJsonValue value;
};

struct AnalyticsEvent {
    QString name;
    QJsonObject params;
    /// Nothing for an event that the web analytics does not get.
    std::optional<WebHit> webHit;
};

struct UserProperty {
    QString name;
    QString value;
};

struct ScreenView {
    QString sceneName;
};

using AnalyticsReport = std::variant<AnalyticsEvent, UserProperty, ScreenView>;

} // namespace kormela
