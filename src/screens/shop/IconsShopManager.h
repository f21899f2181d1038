/// Finds the picture of a product.
#pragma once

#include "model/shop/ItemsShopList.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace kormela::shop {

struct ShopIcon {
    // The first of the two keys by which an entry is found. The other is its count.
    ShopItemType type = ShopItemType::Hint;
    // The size of the pack, or nothing for a product that is not counted. Nothing matches only
    // nothing, so the entry for removing ads is found by a search without a count.
    std::optional<int> count;
    QString img;
};

inline const std::vector<ShopIcon> IconsShopList{
    {ShopItemType::RemoveAd, std::nullopt, u"Images/remove_ad.png"_qs},
    {ShopItemType::Hint, 50, u"Images/hints_50.png"_qs},
    {ShopItemType::Hint, 180, u"Images/hints_180.png"_qs},
    {ShopItemType::Hint, 250, u"Images/hints_250.png"_qs},
};

/// Its answers are empty when the list has no such entry.
class IconsShopManager {
public:
    explicit IconsShopManager(std::vector<ShopIcon> list) : list_(std::move(list)) {}

    QString getRemoveAdIcon() const { return find(ShopItemType::RemoveAd, std::nullopt); }
    QString getHintIconByCount(int count) const { return find(ShopItemType::Hint, count); }

private:
    // Takes the first entry where both type and count are equal, with no nearest match: 180 hints
    // give hints_180.png, while 100 hints give an empty string.
    QString find(ShopItemType type, std::optional<int> count) const
    {
        for (const ShopIcon& icon : list_)
            if (icon.type == type && icon.count == count)
                return icon.img;
        return {};
    }

    std::vector<ShopIcon> list_;
};

} // namespace kormela::shop
