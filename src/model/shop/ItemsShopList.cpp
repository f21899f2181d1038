/*
 * Puts the package identifier before fixed suffixes, so `app` gives `app.hints_50`; the removal of
 * ads has no count.
 */
#include "model/shop/ItemsShopList.h"

namespace kormela {

std::vector<ShopItem> ItemsShopList(const QString& package)
{
    return {
        {ShopItemType::RemoveAd, std::nullopt, package + u".remove_ads"_qs},
        {ShopItemType::Hint, 50, package + u".hints_50"_qs},
        {ShopItemType::Hint, 180, package + u".hints_180"_qs},
        {ShopItemType::Hint, 250, package + u".hints_250"_qs},
    };
}

} // namespace kormela
