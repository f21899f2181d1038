/*
 * Draws a product's row once, in the constructor, from a copy of the product, and changes nothing
 * in it later. The parts are placed in four equal columns around the row's middle, and the touch
 * area lies under them all. Two facts of the product steer the drawing: whether it is active
 * decides the colours, and whether it has a price without the sale decides how the price column is
 * divided. New data therefore needs a new row.
 */
#include "screens/shop/ItemShopView.h"

#include "engine/Display.h"
#include "engine/widgets/Button.h"
#include "kit/Func.h"

#include <QLocale>

namespace kormela::shop {
namespace {

constexpr double COLUMN_WIDTH = CONTENT_WIDTH / 4;
// Zero is the middle of the row, so the centres of the four columns lie half a column and one and
// a half columns to either side of it.
constexpr double ICON_X = -1.5 * COLUMN_WIDTH;
constexpr double DESCRIPTION_X = -0.5 * COLUMN_WIDTH;
constexpr double PRICE_X = 0.5 * COLUMN_WIDTH;
constexpr double BUTTON_X = 1.5 * COLUMN_WIDTH;

constexpr double MIDDLE = ItemShopView::HEIGHT / 2;
// A large number with its caption under it.
constexpr double NUMBER_Y = MIDDLE - 7;
constexpr double CAPTION_Y = MIDDLE + 16;
// A sale puts three lines into the price's column.
constexpr double SALE_PRICE_Y = 13;
constexpr double SALE_CURRENCY_Y = 32;
constexpr double OLD_PRICE_Y = 54;

constexpr Color RED = Color::bytes(229, 58, 51);
constexpr Color ORANGE = Color::bytes(255, 184, 48);
constexpr Color INACTIVE_TEXT = Color::grey(0.78);
constexpr Color INACTIVE_BUTTON = Color::grey(0.42);

// Writes as few digits as still read back as the same number, and no exponent: 99.0 becomes "99"
// and 149.5 becomes "149.5".
QString priceText(double cost)
{
    return QString::number(cost, 'f', QLocale::FloatingPointShortest);
}

} // namespace

ItemShopView::ItemShopView(ui::Stage& stage, const Options& options) : Group(stage), info_(options.info)
{
    // Added before the other parts, so that they are drawn over its press colour.
    addWidget<ui::Button>({0, 0, ui::TOP}, {.id = info_.id,
                                            .size = {options.touchWidth, HEIGHT},
                                            .overFillColor = WHITE.withAlpha(0.5),
                                            .onEvent = options.listener});
    addIcon(options.icon);
    addDescription(options.descriptionLine1, options.descriptionLine2);
    // Column edges lie at whole multiples of the width. These two stand before and after the
    // price, and the icon and description share their space without a divider.
    for (const double x : {0.0, COLUMN_WIDTH})
        addImage({x, MIDDLE}, u"Images/border_vert.png"_qs, QSizeF(2, HEIGHT));
    addPrice();
    addBuyButton();
}

void ItemShopView::addIcon(const QString& icon)
{
    ui::Image& picture = addImage({ICON_X, MIDDLE}, icon, QSizeF(HEIGHT, HEIGHT));
    if (!info_.isActive)
        picture.setFilter(ui::Greyscale{});
}

void ItemShopView::addDescription(const QString& line1, const QString& line2)
{
    // Without a second line the first is taken for a plain name, in small type at mid-height. With
    // one, the first is set large as a number and the second becomes its caption.
    if (line2.isEmpty()) {
        addLabel({DESCRIPTION_X, MIDDLE}, line1, FONT_REGULAR, 14);
        return;
    }
    addLabel({DESCRIPTION_X, NUMBER_Y}, line1, FONT_REGULAR, 32);
    addLabel({DESCRIPTION_X, CAPTION_Y}, line2, FONT_REGULAR, 12);
}

void ItemShopView::addPrice()
{
    // The old price needs the lower part of the column, so on sale the price and its currency move
    // up from their usual places.
    const bool isOnSale = info_.costWithoutSale.has_value();
    addLabel({PRICE_X, isOnSale ? SALE_PRICE_Y : NUMBER_Y}, priceText(info_.cost), FONT_BOLD, 30);
    addLabel({PRICE_X, isOnSale ? SALE_CURRENCY_Y : CAPTION_Y}, info_.priceCurrencyCode, FONT_REGULAR, 12);
    if (info_.costWithoutSale)
        addOldPrice(*info_.costWithoutSale);
}

void ItemShopView::addOldPrice(double cost)
{
    const ui::Rect& box = addRoundedRect({PRICE_X, OLD_PRICE_Y}, {72, 32}, 10);
    ui::Text& price = addText(box.position(), priceText(cost), {.font = FONT_REGULAR, .size = 30, .color = RED});
    // Leaves 4 units free on either side of the number inside the 72 wide box.
    func::resizeText(price, {box.width() - 8, HEIGHT});

    constexpr double STROKE = 2;
    // The cross covers only what the text and the box share, with 5 units taken off the box's top
    // and bottom. The strokes are thus at most 22 high in a box of 32, and no wider than the
    // number.
    const QRectF digits = price.bounds() & box.bounds().adjusted(0, 5, 0, -5);
    add<ui::Line>(digits.topLeft(), digits.bottomRight(), STROKE, BLACK);
    add<ui::Line>(digits.bottomLeft(), digits.topRight(), STROKE, BLACK);
}

void ItemShopView::addBuyButton()
{
    const ui::Rect& button = addRoundedRect({BUTTON_X, MIDDLE}, {78, 37}, 30, info_.isActive ? RED : INACTIVE_BUTTON);
    addLabel(button.position(), u"ПОЛУЧИТЬ!"_qs, FONT_BOLD, 12);
    // The discount is text. One that does not read as a number counts as zero and adds no line,
    // just as "0" does.
    if (info_.costWithoutSale && info_.discount.toDouble() > 0)
        addDiscount(button.bounds().bottom());
}

void ItemShopView::addDiscount(double top)
{
    ui::Group& line = addGroup();
    const ui::Text& word = line.addText({0, 0, ui::TOP_LEFT}, u"Скидка "_qs, {.font = FONT_BOLD, .size = 12});
    line.addText({word.bounds().topRight(), ui::TOP_LEFT}, info_.discount + u'%',
                 {.font = FONT_BOLD, .size = 12, .color = ORANGE});
    line.setPosition({BUTTON_X - line.width() / 2, top});
}

void ItemShopView::addLabel(QPointF center, const QString& text, const QString& font, double size)
{
    ui::Text& label = addText(
        center, text,
        {.font = font, .size = size, .color = info_.isActive ? WHITE : INACTIVE_TEXT, .align = ui::Align::Center});
    func::resizeText(label, {COLUMN_WIDTH - 6, HEIGHT});
}

} // namespace kormela::shop
