/*
 * Answers questions about the shop's items by searching a list that is fixed at construction. The
 * lookups by id compare with base ids, so a sale variant has to pass through `getBaseId` first.
 */
#include "model/shop/ItemsShopManager.h"

#include <algorithm>
#include <utility>

namespace kormela {

ItemsShopManager::ItemsShopManager(std::vector<ShopItem> list) : itemsShopList_(std::move(list)) {}

QString ItemsShopManager::getBaseId(const QString& id)
{
    // Cuts at the first ".sale", so `app.hints_50.sale_30` gives `app.hints_50`; an id without it
    // comes back unchanged.
    const qsizetype sale = id.indexOf(u".sale");
    return sale < 0 ? id : id.first(sale);
}

QString ItemsShopManager::getSaleId(const QString& baseId, const QString& discount)
{
    return baseId + u".sale_"_qs + discount;
}

QStringList ItemsShopManager::getIdsItemList() const
{
    QStringList ids;
    for (const ShopItem& item : itemsShopList_)
        ids << item.id;
    return ids;
}

std::optional<QString> ItemsShopManager::getHintIdByCount(int count) const
{
    for (const ShopItem& item : itemsShopList_)
        if (item.type == ShopItemType::Hint && item.count == count)
            return item.id;
    return std::nullopt;
}

std::optional<int> ItemsShopManager::getCount(const QString& baseId) const
{
    // Nothing can mean two things here: an unknown id, or an item without a count.
    const ShopItem* item = find(baseId);
    return item ? item->count : std::nullopt;
}

std::optional<ShopItemType> ItemsShopManager::getType(const QString& baseId) const
{
    const ShopItem* item = find(baseId);
    return item ? std::optional(item->type) : std::nullopt;
}

const ShopItem* ItemsShopManager::find(const QString& baseId) const
{
    // The pointer leads into the list itself, so it must not outlive the manager.
    const auto found = std::ranges::find(itemsShopList_, baseId, &ShopItem::id);
    return found == itemsShopList_.end() ? nullptr : &*found;
}

} // namespace kormela
