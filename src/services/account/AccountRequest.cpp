/*
 * Builds account requests and reads their answers, without any state. Parameters travel in the
 * query whatever the method. An answer goes through `acceptedAnswer` first, and `answerField` then
 * takes single values from it.
 */
#include "services/account/AccountRequest.h"

#include "base/Deployment.h"
#include "base/Json.h"

#include <QStringList>
#include <QUrl>

namespace kormela {

QString registrationTypeName(RegistrationType type)
{
    switch (type) {
    case RegistrationType::Gpgs:
        return u"gpgs"_qs;
    case RegistrationType::Vk:
        return u"vk"_qs;
    case RegistrationType::Facebook:
        return u"facebook"_qs;
    }
    // Reached only by a value outside the enumerators.
    return {};
}

HttpRequest accountRequest(const Deployment& deployment, HttpMethod method, const QString& path,
                           std::initializer_list<std::pair<QString, QString>> query)
{
    QStringList pairs;
    // Only values are escaped, so "a b" becomes "a%20b"; keys must already be fit for a URL.
    for (const auto& [key, value] : query)
        pairs << key + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
    return {.url = deployment.API_PATH + path + u'?' + pairs.join(u'&'), .method = method};
}

std::optional<QJsonObject> acceptedAnswer(const HttpResponse& response)
{
    // Anything but a JSON object turns into an empty one, which has no `state` and is refused
    // below.
    const QJsonObject answer = json::decode(response.body).toObject();
    if (response.isError || answer[u"state"].toString() != u"ok")
        return std::nullopt;
    return answer;
}

std::optional<QString> answerField(const QJsonObject& answer, QStringView key)
{
    const auto text = json::toText(answer[key]);
    return text && !text->isEmpty() ? text : std::nullopt;
}

} // namespace kormela
