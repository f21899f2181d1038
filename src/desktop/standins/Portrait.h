/// The pictures of the people whom the stand-ins make up.
#pragma once

#include <QByteArray>
#include <QString>

namespace kormela {

/// Every address below it is a portrait, which `PortraitHttp` serves. Its domain is reserved never to resolve.
inline const QString PORTRAITS_URL = u"https://portraits.stand-in.invalid/"_qs;

/// A head and shoulders in a colour of that person's own: JPEG for a file name that ends in ".jpg", else PNG.
QByteArray drawPortrait(const QString& person, const QString& fileName);

} // namespace kormela
