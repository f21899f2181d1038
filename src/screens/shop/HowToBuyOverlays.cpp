/*
 * Builds the two windows that frame the shop tutorial: an invitation that leads into the shop, and
 * an ending that leads back out. Both use the same frame and stack their paragraphs by passing the
 * bottom of one as the top of the next, so a text that wraps onto more lines pushes down what
 * follows it. The cross merely closes either window, while the OK button moves on.
 */
#include "screens/shop/HowToBuyOverlays.h"

#include "base/Constants.h"
#include "engine/Display.h"
#include "kit/Dialog.h"
#include "kit/navigation/BackEvent.h"
#include "kit/routes/ShopRoutes.h"

#include <functional>
#include <utility>

namespace kormela::shop {
namespace {

constexpr Color ORANGE = Color::bytes(243, 151, 18);
constexpr double TEXT_SIZE = 22;
constexpr double LINE = TEXT_SIZE * ui::Text::LINE_SPACING;
constexpr QSizeF OK_SIZE{192, 32};
constexpr double CLOSE_SIDE = 32;

/// The shade, the panel and its cross. Answers the panel's box.
QRectF addFrame(ui::Group& view, QSizeF shareOfScreen, std::function<void()> onClose)
{
    constexpr double RADIUS = 10;
    const QSizeF size(CONTENT_WIDTH * shareOfScreen.width(), CONTENT_HEIGHT * shareOfScreen.height());
    view.addBackdrop(SCANWORD_SHADING_COLOR);
    // Added before the panel and shifted by 1 and 2, so that it shows as a shadow along the right
    // and bottom edges.
    view.addRoundedRect(ScreenGeometry::center + QPointF(1, 2), size, RADIUS, BLACK.withAlpha(0.6))
        .setStroke(1, BLACK.withAlpha(0.3));
    ui::Rect& panel = dialog::addPanel(view, size, WHITE, RADIUS);
    panel.setFillPicture(resource(u"Images/wheel_background.png"_qs));
    panel.setStroke(2, ORANGE);

    // The position is 32 / 1.5, about 21.3, left of the panel's top right corner and as far below
    // it.
    view.addWidget<ui::Button>(panel.bounds().topRight() + QPointF(-CLOSE_SIDE, CLOSE_SIDE) / 1.5,
                               {.id = u"howToBuy:close"_qs,
                                .size = {CLOSE_SIDE, CLOSE_SIDE},
                                .defaultFile = u"Images/button_close_popup.png"_qs,
                                .onRelease = std::move(onClose)});
    return panel.bounds();
}

ui::Text& addParagraphText(ui::Group& view, const QRectF& panel, double top, const QString& text, Color color)
{
    const ui::TextStyle style{
        .font = FONT_BOLD, .size = TEXT_SIZE, .color = color, .width = panel.width() * 0.8, .align = ui::Align::Center};
    return view.addText({panel.center().x(), top, ui::TOP}, text, style);
}

/// Answers the text's bottom.
double addParagraph(ui::Group& view, const QRectF& panel, double top, const QString& text, Color color)
{
    return addParagraphText(view, panel, top, text, color).bounds().bottom();
}

/// Its centre lies one of its heights below the panel's top edge. Answers its bottom.
double addFirstParagraph(ui::Group& view, const QRectF& panel, const QString& text)
{
    // Placed twice, because the height is known only once the text has been laid out. A paragraph
    // 50 high ends up between 25 and 75 below the panel's top.
    ui::Text& paragraph = addParagraphText(view, panel, panel.top(), text, WHITE);
    paragraph.setPlace({panel.center().x(), panel.top() + paragraph.height()});
    return paragraph.bounds().bottom();
}

const ui::Button& addOkButton(ui::Group& view, double centerY, std::function<void()> onRelease)
{
    return dialog::addRoundedButton(view, {ScreenGeometry::centerX, centerY},
                                    {.label = u"OK"_qs,
                                     .size = OK_SIZE,
                                     .color = ORANGE,
                                     .overColor = ORANGE.withAlpha(0.7),
                                     .cornerRadius = 5,
                                     .font = FONT_BOLD,
                                     .fontSize = 18},
                                    std::move(onRelease));
}

} // namespace

void HowToBuyInvitation::create(const ui::NoParams&)
{
    const QRectF panel = addFrame(view(), {0.85, 0.8}, [this] { closeOverlay(ui::fade()); });
    double y = addFirstParagraph(view(), panel, u"Мы расскажем как\nпокупаются"_qs);
    y = addParagraph(view(), panel, y, u"ПОДСКАЗКИ!"_qs, ORANGE);
    // The extra `LINE` leaves a blank line between the two pairs of paragraphs.
    y = addParagraph(view(), panel, y + LINE, u"И в итоге вы"_qs, WHITE);
    y = addParagraph(view(), panel, y, u"ПОЛУЧИТЕ ИХ БЕСПЛАТНО"_qs, ORANGE);
    // The centre lies 32 below the text and the button is 32 high, so 16 remain free between them.
    const ui::Button& ok = addOkButton(view(), y + OK_SIZE.height(), [this] {
        navigator().gotoScene(routes::shop, {.source = u"how-to-buy-1"_qs, .isTutorial = true}, ui::fade());
    });

    // Sized from the panel's width and centred in the space left under the button: a panel 340
    // wide gives a picture 200 high and 208 wide.
    const double height = panel.width() / 1.7;
    view().addImage({panel.center().x(), (ok.bounds().bottom() + panel.bottom()) / 2}, u"Images/persons.png"_qs,
                    QSizeF(height * 1.04, height));
}

void HowToBuyEnding::create(const ui::NoParams&)
{
    const QRectF panel = addFrame(view(), {0.9, 0.85}, [this] { closeOverlay(ui::fade()); });
    double y = addFirstParagraph(view(), panel,
                                 u"В реальности, следующим шагом Вы выберите тип оплаты и купите подсказки."_qs);
    y = addParagraph(view(), panel, y + LINE, u"Это совершенно безопастно."_qs, WHITE);
    addParagraph(view(), panel, y + LINE, u"А сейчас получаете их БЕСПЛАТНО!"_qs, ORANGE);
    // Placed from the panel's bottom, not from the text: the centre is 32 above the edge, which
    // leaves 16 under the button.
    addOkButton(view(), panel.bottom() - OK_SIZE.height(), [this] {
        // Set before closing, because `hide` reads it to tell OK from the cross.
        isConfirmed_ = true;
        closeOverlay(ui::fade());
    });
}

void HowToBuyEnding::hide(ui::Phase phase)
{
    // Going back waits until the overlay has finished hiding. After the cross the flag is still
    // false, so the scene underneath stays.
    if (phase == ui::Phase::Did && isConfirmed_)
        backEvent_.toPrevScene();
}

} // namespace kormela::shop
