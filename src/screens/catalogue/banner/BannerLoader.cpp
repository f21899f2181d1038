/*
 * Tells the service which application is asking, through an `id` parameter added to the address.
 */
#include "screens/catalogue/banner/BannerLoader.h"

#include "base/Deployment.h"
#include "platform/Device.h"

namespace kormela::catalogue {

void BannerLoader::getBanner(Owner owner, Http::Callback callback, const QString& url)
{
    // `url` must come without a query, since this starts one.
    http_.request(std::move(owner), {.url = url + u"?id="_qs + storeIdentifier()}, std::move(callback));
}

QString BannerLoader::storeIdentifier() const
{
    if (!device_.info().isAndroid())
        return deployment_.STORE_ID_IOS;
    // On Android the package name goes first; the store's number serves only when that is empty.
    return deployment_.APP_PACKAGE.isEmpty() ? deployment_.STORE_ID_ANDROID : deployment_.APP_PACKAGE;
}

} // namespace kormela::catalogue
