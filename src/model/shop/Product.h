/// One priced product, as the shop shows it.
#pragma once

#include "model/shop/ItemsShopList.h"

#include <QString>

#include <optional>

namespace kormela {

struct Product {
    QString baseId;
    /// What to buy: the sale variant while a sale runs.
    QString id;
    /// In currency units.
    double cost = 0;
    std::optional<int> count;
    ShopItemType type = ShopItemType::Hint;
    /// False for the removal of ads once it is owned.
    bool isActive = true;
    /// In percent: "0" without a sale, empty on iOS.
    QString discount;
    QString priceCurrencyCode;
    /// Only during a sale, and only when the store told it.
    std::optional<double> costWithoutSale;
};

} // namespace kormela
