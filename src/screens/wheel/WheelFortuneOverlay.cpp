/*
 * Shows the daily wheel and moves from one button to the next as the presenter directs. Twisting
 * and collecting can each be asked for in two ways, by a button or on the wheel itself, and both
 * end in the same presenter call. The presenter answers through the view: wheelTwist() starts the
 * spin, the wheel's listener reports the prize, onWheelStopped() offers it, and showFinalScreen()
 * plays the ending that brings up the close button.
 */
#include "screens/wheel/WheelFortuneOverlay.h"

#include "base/Constants.h"
#include "base/Text.h"
#include "engine/Display.h"
#include "kit/Func.h"
#include "screens/wheel/WheelFortune.h"
#include "screens/wheel/WheelOfFortunePresenter.h"

#include <cmath>
#include <utility>

namespace kormela::wheel {
namespace {

// Serves both as the wheel's sector count and as the highest prize, so the angles match the
// sectors that are added.
constexpr int SECTOR_COUNT = 8;
constexpr QPointF CENTER = ScreenGeometry::center;
constexpr Color ORANGE = Color::bytes(243, 151, 18);
const PluralForms HINTS{u"подсказка"_qs, u"подсказки"_qs, u"подсказок"_qs};

void shrinkWhileHeld(const ui::TouchEvent& event)
{
    func::scaleButton(event);
}

} // namespace

void WheelFortuneOverlay::create(const ui::NoParams&)
{
    // The presenter gets the view before the widgets exist, so it must not call it from init().
    // setHintsCount(), for one, needs what addBalanceLine() creates.
    presenter_.init({*this, *this});
    view().addBackdrop(WHITE).setFillPicture(resource(u"Images/wheel_background.png"_qs));
    addHeading();
    addWheel();
    addBalanceLine();
    addButtons();
}

void WheelFortuneOverlay::show(ui::Phase)
{
    // The phase is not passed on, so the presenter is told of each one without learning which it
    // is.
    presenter_.onShow();
}

void WheelFortuneOverlay::addHeading()
{
    view().addImage(CENTER - QPointF(110, 165), u"Images/wheel_picture.png"_qs, QSizeF(101, 108));
    const ui::Text& title =
        view().addText(CENTER - QPointF(0, 230), u"КРУТИТЕ \"Колесо удачи\""_qs, {.font = FONT_REGULAR, .size = 20});
    // Hangs from the title's lower edge, so it follows the title's size.
    view().addText({CENTER.x(), title.bounds().bottom() - 4, ui::TOP}, u"и получите\nПРИЗ!"_qs,
                   {.font = FONT_BOLD, .size = 28, .color = ORANGE, .align = ui::Align::Center});
}

void WheelFortuneOverlay::addWheel()
{
    // With fingerTwist set, a spin started by the button skips the winding up too.
    wheel_ = &view().addWidget<WheelFortune>(
        CENTER, {.imageWheel = u"Images/wheel.png"_qs,
                 .imageWheelCenter = u"Images/wheel_center.png"_qs,
                 .imageWinSector = u"Images/wheel_sector_win.png"_qs,
                 .font = FONT_BOLD,
                 .countItems = SECTOR_COUNT,
                 .offsetYText = 136,
                 .offsetYSubtext = 96,
                 .winSectorOffsetX = -1,
                 .winSectorOffsetY = -7,
                 .fingerTwist = true,
                 .listener = [this](const WheelFortune::Item& item) { presenter_.wheelListener(item.value); }});
    // Every prize has weight 1, so each of the 8 has the same chance. The word follows the number:
    // 1 takes the first form, 2 to 4 the second, 5 to 8 the third.
    for (int prize = 1; prize <= SECTOR_COUNT; ++prize)
        wheel_->addTextItem(QString::number(prize), getNumEnding(prize, HINTS),
                            {.weight = 1, .tag = u"hint"_qs, .value = prize, .color = WHITE, .color_over = WHITE});
    wheel_->twistAsked.connect(*this, [this] { presenter_.onTapButtonTwist(); });
    wheel_->pickupAsked.connect(*this, [this] { presenter_.onTapButtonPickup(); });
}

void WheelFortuneOverlay::addBalanceLine()
{
    const auto addPart = [this](const QString& text, double size, double drop) {
        // The parts start at x = 0, and layOutBalanceLine() spreads them out once the number is
        // known.
        return &view().addText({0, screen().safeRect().bottom() - 40 + drop, ui::LEFT}, text,
                               {.font = FONT_REGULAR, .size = size});
    };
    // The smaller texts drop to the label's baseline.
    constexpr double DROP = 1.4;
    balanceLabel_ = addPart(u"Мои подсказки: "_qs, 20, 0);
    balance_ = addPart({}, 16, DROP);
    balanceUnit_ = addPart(u" шт"_qs, 16, DROP);
}

void WheelFortuneOverlay::addButtons()
{
    constexpr double ICON_SIDE = 25;
    view().addWidget<ui::Button>(screen().safeRect().topRight() + QPointF(-ICON_SIDE, ICON_SIDE),
                                 {.id = u"wheelFortune:close"_qs,
                                  .size = {ICON_SIDE, ICON_SIDE},
                                  .defaultFile = u"Images/button_close.png"_qs,
                                  .onEvent = shrinkWhileHeld,
                                  .onRelease = [this] { presenter_.onTapButtonClose(false); }});

    // The three large buttons share one place, so no more than one may be visible. This one is
    // hidden in wheelTwist() and not here, so that a swipe hides it as well.
    twistButton_ = &addButton(u"КРУТИТЬ!"_qs, 22, [this] { presenter_.onTapButtonTwist(); });
    pickupButton_ = &addButton(u"ЗАБРАТЬ!"_qs, 22, [this] { presenter_.onTapButtonPickup(); });
    closeButton_ =
        &addButton(u"ЗАКРЫТЬ"_qs, ui::TextStyle::DEFAULT_SIZE, [this] { presenter_.onTapButtonClose(true); });
    pickupButton_->setVisible(false);
    closeButton_->setVisible(false);
}

ui::Button& WheelFortuneOverlay::addButton(const QString& label, double fontSize, std::function<void()> onRelease)
{
    return view().addWidget<ui::Button>({CENTER.x(), screen().safeRect().bottom() - 65},
                                        {.size = {150, 32},
                                         .defaultFile = u"Images/wheel_button_pickup.png"_qs,
                                         .label = label,
                                         .font = FONT_BOLD,
                                         .fontSize = fontSize,
                                         .labelColor = WHITE,
                                         .onEvent = shrinkWhileHeld,
                                         .onRelease = std::move(onRelease)});
}

// Centres the three parts as one line. The number is measured by its bounds because scaleBalance()
// enlarges it. With a label of 160, a number of 10 at double size and a unit of 30, the line is
// 210 wide and starts 105 left of the centre.
void WheelFortuneOverlay::layOutBalanceLine()
{
    const double width = balanceLabel_->width() + balance_->bounds().width() + balanceUnit_->width();
    balanceLabel_->setX(CENTER.x() - width / 2);
    balance_->setX(balanceLabel_->bounds().right());
    balanceUnit_->setX(balance_->bounds().right());
}

// A new number can have another width, so the line is centred again.
void WheelFortuneOverlay::setHintsCount(int count)
{
    balance_->setText(QString::number(count));
    layOutBalanceLine();
}

void WheelFortuneOverlay::wheelStop()
{
    wheel_->stop();
}

void WheelFortuneOverlay::wheelTwist()
{
    // With the button gone, a second spin cannot be asked for there while the wheel turns.
    twistButton_->setVisible(false);
    wheel_->twist();
}

void WheelFortuneOverlay::onWheelStopped()
{
    pickupButton_->setVisible(true);
}

// Plays the ending in a fixed order. For 500 ms the wheel fades and the number doubles in size,
// then the banner appears while the number shrinks back for 1000 ms, and after that the close
// button shows.
void WheelFortuneOverlay::showFinalScreen(int count)
{
    // Hidden first, so that the prize cannot be collected again with it during the animation.
    pickupButton_->setVisible(false);
    setHintsCount(count);
    wheel_->transitionTo({.time = 500ms, .alpha = 0.2});
    scaleBalance(2, 500ms, [this] {
        showBanner();
        scaleBalance(1, 1000ms, [this] { closeButton_->setVisible(true); });
    });
}

void WheelFortuneOverlay::scaleBalance(double scale, Milliseconds time, std::function<void()> then)
{
    // The starting scale is read once, when the animation begins, so the way back starts from the
    // size that was reached. From 1 to 2, a quarter of the way gives 1.25.
    stage().transitions().animate(*this, {.time = time, .onComplete = std::move(then)},
                                  [this, from = balance_->xScale(), scale](double progress) {
                                      balance_->setScale(std::lerp(from, scale, progress));
                                      // The number's width changes with each step, and without
                                      // this it would run into the unit.
                                      layOutBalanceLine();
                                  });
}

void WheelFortuneOverlay::showBanner()
{
    ui::Image& banner = view().addImage(CENTER, u"Images/wheel_banner.png"_qs);
    banner.fitWidth(screen().actualWidth * 0.8);
    banner.transitionFrom({.time = 300ms, .alpha = 0});

    ui::Text& text = view().addText(CENTER, u"В следующий раз\n \"Колесо удачи\" \nбудет доступно завтра"_qs,
                                    {.font = FONT_BOLD, .size = 20, .align = ui::Align::Center});
    // Fitting comes before the shift, which is a tenth of the text's final height.
    func::resizeText(text, screen().actualSize(), 1, 0.3);
    text.setY(text.y() - text.height() * 0.1);
    text.transitionFrom({.time = 500ms, .alpha = 0});
}

void WheelFortuneOverlay::closeWindow(bool isSmooth)
{
    // A smooth close fades for a second, the other passes an effect with no settings.
    closeOverlay(isSmooth ? ui::fade(1000ms) : ui::Effect());
}

} // namespace kormela::wheel
