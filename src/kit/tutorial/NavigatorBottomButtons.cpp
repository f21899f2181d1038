/*
 * Sets the buttons in a row at the bottom of the safe area and reports a touch that ends on one of
 * them. The constructor builds them all and files each under its event, which is what lets them be
 * shown and hidden by name afterwards. The listener is looked up at the touch, so it may be set
 * after the buttons are built.
 */
#include "kit/tutorial/NavigatorBottomButtons.h"

#include "engine/Display.h"
#include "kit/Func.h"

namespace kormela {
namespace {

constexpr QSizeF BUTTON_SIZE{96, 50};
constexpr double GAP = 8;
constexpr double BOTTOM_MARGIN = 10;
constexpr double LABEL_SIZE = 14;
constexpr Color BLUE{0.07, 0.45, 0.72};
constexpr Color CREAM = Color::bytes(255, 252, 233);

} // namespace

NavigatorBottomButtons::NavigatorBottomButtons(ui::Stage& stage) : Group(stage)
{
    const QString underBlue = u"Images/button_tutorial_blue.png"_qs;
    addButton(TutorialEvent::Close, 0, underBlue, u"ЗАВЕРШИТЬ\nОБУЧЕНИЕ"_qs, BLUE);
    addButton(TutorialEvent::Next, 1, u"Images/button_tutorial_white.png"_qs, u"ДАЛЕЕ"_qs, CREAM);
    addButton(TutorialEvent::Previous, -1, underBlue, u"НАЗАД"_qs, BLUE)
        .addImage({-35, 0}, u"Images/arrow_blue.png"_qs, QSizeF(9, 14));
}

double NavigatorBottomButtons::top(const ScreenGeometry& screen)
{
    return screen.safeRect().bottom() - BOTTOM_MARGIN - BUTTON_SIZE.height();
}

ui::Group& NavigatorBottomButtons::addButton(TutorialEvent type, int column, const QString& picture,
                                             const QString& label, Color color)
{
    // Columns count from the middle: 96 + 8 puts the neighbours 104 to either side.
    ui::Group& button = addGroup({ScreenGeometry::centerX + column * (BUTTON_SIZE.width() + GAP),
                                  top(stage().screen()) + BUTTON_SIZE.height() / 2});
    button.addImage({}, picture, BUTTON_SIZE);
    button.addText({}, label, {.size = LABEL_SIZE, .color = color, .align = ui::Align::Center});
    button.addTouchListener([this, type](const ui::TouchEvent& event) {
        func::scaleButton(event);
        // A finger may slide off before it lifts, so the end counts only within the button's
        // bounds.
        if (event.isEnded() && listener_ && event.target->contentBounds().contains(event.position()))
            listener_(type);
        return true;
    });
    buttons_[type] = &button;
    return button;
}

} // namespace kormela
