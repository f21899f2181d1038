/// Looks shop items up, and converts between a product's base id and its sale variants.
#pragma once

#include "model/shop/ItemsShopList.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kormela {

class ItemsShopManager {
public:
    explicit ItemsShopManager(std::vector<ShopItem> list);

    static QString getBaseId(const QString& id);
    static QString getSaleId(const QString& baseId, const QString& discount);

    QStringList getIdsItemList() const;
    std::optional<QString> getHintIdByCount(int count) const;
    std::optional<int> getCount(const QString& baseId) const;
    std::optional<ShopItemType> getType(const QString& baseId) const;

private:
    const ShopItem* find(const QString& baseId) const;

    std::vector<ShopItem> itemsShopList_;
};

} // namespace kormela
