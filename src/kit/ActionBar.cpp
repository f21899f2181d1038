/*
 * Lays out the bar as a group whose buttons, texts and mascots are centred on one horizontal line,
 * at half the bar's height. The constructor puts down the panel and moves the group to the safe
 * area; the add methods then place one child each and return it, so that the caller can change it
 * later. The back button with its title is built from the same button and static text methods,
 * while blinking works on an element from outside the bar just as well.
 */
#include "kit/ActionBar.h"

#include "engine/Stage.h"
#include "engine/widgets/Button.h"
#include "kit/Func.h"
#include "kit/Mascotte.h"
#include "platform/Clock.h"
#include "platform/NativeUi.h"
#include "platform/NetworkConnection.h"

namespace kormela {
namespace {

// The height is 46, so the middle line is at 23 and a button is a 46 by 46 square that fills the
// bar from top to bottom.
constexpr double HEIGHT = ActionBar::getDefaultHeight();
constexpr double MIDDLE = HEIGHT / 2;
constexpr QSizeF BUTTON_SIZE{ActionBar::getButtonSize(), ActionBar::getButtonSize()};
constexpr double SHADOW_HEIGHT = 4;
constexpr double TITLE_MARGIN = 8;
constexpr Milliseconds BLINK_TIME = 300ms;
constexpr int BLINK_COUNT = 3;

} // namespace

ActionBar::Images ActionBar::imagesOf(const QString& name)
{
    return {u"Images/%1-default.png"_qs.arg(name), u"Images/%1-over.png"_qs.arg(name)};
}

ActionBar::ActionBar(ui::Stage& stage) : ActionBar(stage, {}) {}

ActionBar::ActionBar(ui::Stage& stage, const Options& options) : Group(stage)
{
    // The panel takes the full screen width, although the bar starts at the safe area's corner.
    // The title in addBackAndTitle is limited by the safe width instead.
    const double width = stage.screen().actualWidth;
    ui::Rect& panel = addRect({0, 0, ui::TOP_LEFT}, {width, HEIGHT}, options.color);
    if (!options.backGroundImg.isEmpty())
        panel.setFillPicture(resource(options.backGroundImg));
    blockTouches();
    // The shadow hangs below the bar: its top edge is at 46 and it ends at 50, outside HEIGHT.
    if (options.spriteSheet && options.frameShadow)
        add<ui::Image>(options.spriteSheet->frame(stage, *options.frameShadow), QSizeF(width, SHADOW_HEIGHT))
            .setPlace({0, HEIGHT, ui::TOP_LEFT});
    setPosition(stage.screen().safeRect().topLeft());
}

// `x` is the button's left edge, while the widget is placed by its centre: 0 gives a centre at 23.
// The id comes from the default picture, so two buttons with the same picture get the same id.
ui::DisplayObject& ActionBar::addButton(double x, const Images& images, std::function<void()> onRelease)
{
    return addWidget<ui::Button>({x + BUTTON_SIZE.width() / 2, MIDDLE}, {.id = u"actionbar:"_qs + images.defaultFile,
                                                                         .size = BUTTON_SIZE,
                                                                         .defaultFile = images.defaultFile,
                                                                         .overFile = images.overFile,
                                                                         .onRelease = std::move(onRelease)});
}

// The network is asked once, here. When it is missing, `onRelease` is dropped, and the tap handler
// keeps a reference to `nativeUi`, which therefore has to outlive the picture.
ui::DisplayObject& ActionBar::addButton(double x, const Images& images, NetworkConnection& network, NativeUi& nativeUi,
                                        std::function<void()> onRelease)
{
    if (network.isAvailable())
        return addButton(x, images, std::move(onRelease));

    // The qualifier is needed because this class has its own addImage for mascots, which hides the
    // one in Group.
    ui::Image& greyed = Group::addImage({x + BUTTON_SIZE.width() / 2, MIDDLE}, images.defaultFile, BUTTON_SIZE);
    greyed.setFilter(ui::Greyscale{});
    greyed.onTap([&nativeUi] {
        nativeUi.showAlert({u"Внимание!"_qs,
                            u"Для использования данной возможности необходимо подключение к Интернет."_qs,
                            {u"ОК"_qs}});
    });
    return greyed;
}

ui::Text& ActionBar::addStaticText(const QString& text, double x, const StaticText& options)
{
    // `x` is where the anchor falls: the text starts there with anchorX 0 and is centred on it
    // with 0.5.
    return addText({x, MIDDLE, {options.anchorX, 0.5}}, text,
                   {.font = options.font, .size = options.fontSize, .color = options.color});
}

ui::Text& ActionBar::addDynamicText(const QString& text, double x, const DynamicText& options)
{
    // `x` is the left edge of the text's box. With the default options the text is placed at x +
    // 17, and half of the spare height, (10 - 8) / 2 = 1, moves it down from 23 to 24.
    return addText({x + options.width / 2, MIDDLE + (options.height - options.fontSize) / 2}, text,
                   {.font = options.font,
                    .size = options.fontSize,
                    .color = options.color,
                    .width = options.width,
                    .height = options.height,
                    .align = options.align});
}

ui::Sprite& ActionBar::addImage(const QString& file, const QString& sequence, double x)
{
    auto& mascotte = add<Mascotte>(u"Images/"_qs + file);
    // Scales the mascot to the bar's height; one that is 250 high gets 46 / 250 = 0.184.
    mascotte.setScale(HEIGHT / mascotte.height());
    mascotte.setPlace({x, MIDDLE, ui::RIGHT});
    mascotte.play(sequence);
    return mascotte;
}

ui::Text& ActionBar::addBackAndTitle(const Title& title, std::function<void()> onBack)
{
    addButton(0, imagesOf(u"back"_qs), std::move(onBack));
    ui::Text& text = addStaticText(
        title.text, title.x, {.anchorX = 0, .color = title.color, .font = title.font, .fontSize = title.fontSize});
    // The title may reach from its `x` to 8 short of the safe width: with a safe width of 320 and
    // `x` at 54 it gets 258.
    func::resizeText(text, {stage().screen().safeRect().width() - title.x - TITLE_MARGIN, HEIGHT});
    return text;
}

void ActionBar::blink(ui::DisplayObject& element)
{
    const auto fadeIn = [&element] { element.transitionTo({.time = BLINK_TIME, .alpha = 1}); };
    // `fadeIn` is captured by value because it runs after this function has returned. The element
    // is held by reference in both.
    const auto fadeOut = [&element, fadeIn] {
        element.transitionTo({.time = BLINK_TIME, .alpha = 0, .onComplete = fadeIn});
    };
    element.stage().clock().every(element, BLINK_TIME, fadeOut, BLINK_COUNT);
}

} // namespace kormela
