/*
 * Builds a window with a title, a text, a close button and an optional picture, then sets the
 * window's height from the text. The close button has to exist before the texts, because the title
 * is shrunk to leave room for it. Touches reach the listener through report; a closing touch and
 * the end of the automatic fade both lead to destroy, which does its work once.
 */
#include "kit/PopupMessage.h"

#include "engine/display/Image.h"
#include "kit/Func.h"
#include "platform/DpiLib.h"

#include <utility>

namespace kormela {
namespace {

constexpr double INNER_MARGIN = 8;
constexpr double TEXT_MARGIN = 20;
constexpr double STROKE_WIDTH = 2;
constexpr double TITLE_SIZE_RATIO = 1.3;
/// From the title's top to the text's, in heights of the title.
constexpr double TITLE_ADVANCE = 1.5;
constexpr double PICTURE_POINTS = 100;
constexpr double CLOSE_RADIUS_POINTS = 18;
constexpr Milliseconds VISIBLE_TIME = 9s;
constexpr Milliseconds FADE_OUT_TIME = 3s;

} // namespace

// The window's initialiser reads `options_`, so `options_` must stay declared before `window_` in
// the class.
PopupMessage::PopupMessage(ui::Stage& stage, const DeviceInfo& device, const QString& text, Options options)
    : Group(stage), options_(std::move(options)),
      window_(addRoundedRect({0, 0, ui::TOP}, {options_.width, options_.height}, options_.windowRound))
{
    setPosition({options_.x, options_.y});
    fillWindow();
    window_.addTouchListener([this](const ui::TouchEvent& event) { return onTouchWindow(event); });
    if (!options_.image.isEmpty())
        addPicture(DpiLib::dpi(device, PICTURE_POINTS));
    addCloseButton(2 * DpiLib::dpi(device, CLOSE_RADIUS_POINTS));
    addTexts(text);

    // A text 40 high gives the window 40 + 20 + 8 = 68. The next line reads the popup's own
    // height, not the text's, so it has to follow this one.
    window_.setHeight(text_->height() + TEXT_MARGIN + INNER_MARGIN);
    window_.setHeight(height() + INNER_MARGIN);
    if (options_.autoHide)
        startAutoHide();
}

void PopupMessage::setText(const QString& newText)
{
    // The new text is put in only to measure it, and the old one goes back so that it stays
    // visible while the window grows.
    const QString shown = text_->text();
    text_->setText(newText);
    const double textHeight = text_->height();
    text_->setText(shown);

    // Kept in a member so that the callback shows the latest text, even if setText is called again
    // during the transition.
    newText_ = newText;
    window_.transitionTo({.easing = ui::Easing::OutQuint,
                          .height = textHeight + TEXT_MARGIN + 4 * INNER_MARGIN,
                          .onComplete = [this] { text_->setText(newText_); }});
}

void PopupMessage::destroy()
{
    // The listener may answer a close, or this very event, by destroying the popup.
    if (std::exchange(isDestroyed_, true))
        return;
    // The listener is told before the removal, while the popup it receives still has its contents.
    report(PopupEvent::Type::Destroy);
    removeSelf();
}

void PopupMessage::fillWindow()
{
    // With a fill picture the window gets neither the colour nor the outline.
    if (!options_.imageFill.isEmpty())
        return window_.setFillPicture(resource(options_.imageFill));
    window_.setFillColor(options_.colorWindow);
    window_.setStroke(STROKE_WIDTH, options_.colorBorder.value_or(options_.colorWindow));
}

void PopupMessage::addPicture(double side)
{
    // The origin is the middle of the window's top edge, so a 200 wide window has its left edge at
    // -100 and the picture ends there. Tapping the picture closes the popup just as the cross
    // does.
    imageWidth_ = side;
    addImage({-options_.width / 2, 0, ui::TOP_RIGHT}, options_.image, QSizeF(side, side))
        .addTouchListener([this](const ui::TouchEvent& event) { return onTouchClose(event); });
}

void PopupMessage::addCloseButton(double width)
{
    buttonClose_ =
        &addImage({options_.width / 2 - INNER_MARGIN, INNER_MARGIN, ui::TOP_RIGHT}, options_.imageButtonClose);
    buttonClose_->fitWidth(width);
    buttonClose_->addTouchListener([this](const ui::TouchEvent& event) { return onTouchClose(event); });
}

void PopupMessage::addTexts(const QString& text)
{
    // The default width of 200 leaves 184 for the text, and the title starts at -92.
    const double textWidth = options_.width - 2 * INNER_MARGIN;
    title_ = &addText({-textWidth / 2, INNER_MARGIN, ui::TOP_LEFT}, options_.title,
                      {.font = options_.fontTitle,
                       .size = options_.titleSize.value_or(options_.fontSize * TITLE_SIZE_RATIO),
                       .color = options_.colorTitle});
    // A title 20 high puts the text at 8 + 1.5 * 20 = 38. This is worked out before the title is
    // shrunk, so a smaller title does not pull the text up.
    text_ =
        &addText({0, INNER_MARGIN + TITLE_ADVANCE * title_->height(), ui::TOP}, text,
                 {.font = options_.font, .size = options_.fontSize, .color = options_.colorText, .width = textWidth});
    // A long title must not run under the close button.
    func::resizeText(*title_, {textWidth - buttonClose_->width(), title_->height()});
}

void PopupMessage::startAutoHide()
{
    transitionFrom({.alpha = 0});
    // The fade begins after 9 seconds and takes 3, so an untouched popup destroys itself after
    // about 12.
    transitionTo({.time = FADE_OUT_TIME, .delay = VISIBLE_TIME, .alpha = 0, .onComplete = [this] { destroy(); }});
}

bool PopupMessage::onTouchWindow(const ui::TouchEvent& event)
{
    // Stops the automatic hiding for good, along with the destroy at its end; the full alpha
    // brings back a popup that was already fading.
    cancelTransitions();
    setAlpha(1);
    return report(PopupEvent::Type::TouchWindow, event);
}

bool PopupMessage::onTouchClose(const ui::TouchEvent& event)
{
    // Every phase is consumed, but only lifting the finger closes.
    if (event.isEnded()) {
        report(PopupEvent::Type::CloseWindow, event);
        destroy();
    }
    return true;
}

bool PopupMessage::report(PopupEvent::Type type, const ui::TouchEvent& touch)
{
    // Without a listener the touch counts as consumed.
    return !options_.listener || options_.listener({type, *this, touch});
}

} // namespace kormela
