/*
 * Fills a fixed template for a scheme with named values to get a deep link, then opens it if the
 * device reports that it can, and shows an alert otherwise.
 */
#include "services/social/DeepPost.h"

#include "base/Error.h"
#include "platform/Device.h"
#include "platform/NativeUi.h"

namespace kormela {
namespace {

const QMap<QString, QString> TEMPLATES{
    {u"whatsapp"_qs, u"whatsapp://send?text={url}"_qs},
    {u"viber"_qs, u"viber://forward?text={url}"_qs},
};

} // namespace

QString DeepPost::link(const QString& scheme, const Parameters& params)
{
    if (!TEMPLATES.contains(scheme))
        throw Error(u"chosen scheme isn't supported"_qs);
    const QString pattern = TEMPLATES[scheme];
    QString url = pattern;
    for (const auto& [name, value] : params.asKeyValueRange()) {
        // Braces inside a value that is already in place are no placeholders.
        if (const QString placeholder = u'{' + name + u'}'; pattern.contains(placeholder))
            url.replace(placeholder, value);
    }
    return url;
}

void DeepPost::post(const QString& scheme, const Parameters& params)
{
    const QString url = link(scheme, params);
    if (device_.canOpenUrl(url))
        device_.openUrl(url);
    else
        nativeUi_.showAlert({u"Упс..."_qs, u"Выбранное приложение не установлено на устройстве."_qs, {u"OK"_qs}});
}

} // namespace kormela
