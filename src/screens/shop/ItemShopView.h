/// One product's row in the shop: its icon, name, price and button.
#pragma once

#include "base/Constants.h"
#include "engine/display/Group.h"
#include "model/shop/Product.h"

#include <functional>

namespace kormela::shop {

/// Its origin is the middle of its top edge.
class ItemShopView final : public ui::Group {
public:
    static constexpr double HEIGHT = CONTENT_HEIGHT / 8;

    struct Options {
        Product info;
        QString icon;
        QString descriptionLine1;
        QString descriptionLine2;
        double touchWidth = CONTENT_WIDTH;
        /// Every phase of a touch anywhere on the row.
        std::function<void(const ui::TouchEvent&)> listener;
    };

    ItemShopView(ui::Stage& stage, const Options& options);

    const Product& info() const { return info_; }

private:
    void addIcon(const QString& icon);
    void addDescription(const QString& line1, const QString& line2);
    void addPrice();
    void addOldPrice(double cost);
    void addBuyButton();
    void addDiscount(double top);
    /// Centred in its column, and no wider than that.
    void addLabel(QPointF center, const QString& text, const QString& font, double size);

    Product info_;
};

} // namespace kormela::shop
