/*
 * Sizes and places the bar against the screen, then fills it with the help of two cursors that
 * start at its ends and move towards each other. Buttons and text boxes advance a cursor by one
 * slot, while text fields only read it. Each element is also entered under its id, which is how it
 * is found again later.
 */
#include "kit/spare/ToolBar.h"

#include "engine/Display.h"

namespace kormela::spare {
namespace {

constexpr double SHARE_OF_SCREEN_HEIGHT = 0.1;
constexpr double HEIGHT_IN_FONT_SIZES = 2.5;
constexpr Color NO_ICON_COLOR{1, 0, 0};

QSizeF sizeOf(const ToolBar::Options& options, const ScreenGeometry& screen)
{
    return {options.width.value_or(screen.actualWidth),
            options.height.value_or(SHARE_OF_SCREEN_HEIGHT * screen.actualHeight)};
}

double inward(ToolBar::Side side, double distance)
{
    return side == ToolBar::Side::Left ? distance : -distance;
}

} // namespace

ToolBar::ToolBar(ui::Stage& stage, const Options& options)
    : Widget(stage, sizeOf(options, stage.screen())), right_(width())
{
    const QRectF safe = stage.screen().safeRect();
    // The bar is placed by its centre: 60 high with an offset of 5, it lies 35 from the safe edge.
    const double distance = height() / 2 + options.offsetY;
    setX(ScreenGeometry::centerX);
    setY(options.align == Edge::Bottom ? safe.bottom() - distance : safe.top() + distance);
    items_.emplace(u"background"_qs, addRect({0, 0, ui::TOP_LEFT}, size(), options.backgroundColor));
}

ui::Rect& ToolBar::addButton(const ButtonItem& item)
{
    ui::Rect& button = addRect(takeSlot(item.align), {height(), height()}, NO_ICON_COLOR);
    if (!item.icon.isEmpty())
        button.setFillPicture(resource(item.icon));
    if (item.onTouch)
        button.addTouchListener(item.onTouch);
    items_.emplace(item.id, button);
    return button;
}

ui::Text& ToolBar::addTextBox(const TextItem& item)
{
    return addLabel(takeSlot(item.align), item, height());
}

ui::Text& ToolBar::addTextField(const TextItem& item)
{
    // Made at x 0 first, because the inset needs the finished text's height: 24 in a bar of 60
    // leaves 18 at the end, as above and below.
    ui::Text& text = addLabel({0, height() / 2, item.align == Side::Left ? ui::LEFT : ui::RIGHT}, item, 0);
    text.setX(cursor(item.align) + inward(item.align, (height() - text.height()) / 2));
    return text;
}

ui::DisplayObject* ToolBar::getItemById(const QString& id) const
{
    // Equal ids keep their order of insertion. Entries whose reference has become empty are passed
    // over.
    for (auto [item, end] = items_.equal_range(id); item != end; ++item)
        if (item->second)
            return item->second.get();
    return nullptr;
}

QPointF ToolBar::takeSlot(Side side)
{
    // The centre lies half a step behind the moved cursor: in a bar 400 by 60 the first slots
    // centre on 30 and 370.
    const double step = inward(side, height());
    cursor(side) += step;
    return {cursor(side) - step / 2, height() / 2};
}

ui::Text& ToolBar::addLabel(const ui::Place& place, const TextItem& item, double width)
{
    ui::Text& text = addText(place, item.text,
                             {.font = item.font,
                              .size = item.fontSize.value_or(height() / HEIGHT_IN_FONT_SIZES),
                              .color = item.fontColor,
                              .width = width,
                              .align = ui::Align::Center});
    items_.emplace(item.id, text);
    return text;
}

} // namespace kormela::spare
