/// What the three account requests to the API server have in common.
#pragma once

#include "platform/Http.h"

#include <QJsonObject>
#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>

namespace kormela {

struct Deployment;

enum class RegistrationType { Gpgs, Vk, Facebook };

/// The type as requests and the stored account spell it.
QString registrationTypeName(RegistrationType type);

/// A request with the pairs in its query, in their order and escaped.
HttpRequest accountRequest(const Deployment& deployment, HttpMethod method, const QString& path,
                           std::initializer_list<std::pair<QString, QString>> query);

/// The answer when its `state` is "ok". The HTTP status is the caller's to judge.
std::optional<QJsonObject> acceptedAnswer(const HttpResponse& response);

/// A text or number of the answer; nothing when it is absent or empty.
std::optional<QString> answerField(const QJsonObject& answer, QStringView key);

} // namespace kormela
