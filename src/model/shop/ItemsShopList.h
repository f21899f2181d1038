/// What the shop sells.
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace kormela {

enum class ShopItemType { RemoveAd, Hint };

struct ShopItem {
    ShopItemType type = ShopItemType::Hint;
    /// The hints in a pack.
    std::optional<int> count;
    /// The product's base id in the store.
    QString id;
};

/// The four products in the order of the shop's rows. Their ids begin with the application's package identifier.
std::vector<ShopItem> ItemsShopList(const QString& package);

/// The discounts, in percent, for which the stores hold sale variants.
inline const std::array SalesList{u"10"_qs, u"20"_qs, u"30"_qs, u"50"_qs, u"70"_qs};

} // namespace kormela
