/*
 * Raises popups over a puzzle scene and opens the overlays about buying hints. Every popup goes
 * through `showInfoPopup`, which records a reference to it so that all can later be raised or
 * removed together. The references do not keep popups alive, so each is tested before use.
 */
#include "screens/puzzle/PopupsScanword.h"

#include "base/Text.h"
#include "engine/Stage.h"
#include "engine/scenes/Navigator.h"
#include "kit/routes/ShopRoutes.h"
#include "platform/DpiLib.h"

#include <utility>

namespace kormela::puzzle {
namespace {

constexpr Color POPUP_COLOR = Color::bytes(0, 120, 191);
constexpr QSizeF POPUP_SIZE{200, 50};
constexpr double FONT_POINTS = 14;
constexpr int JOKE_PREVIEW_BYTES = 80;

} // namespace

void PopupsScanword::showInfoPopup(const QString& text, Listener listener, const QString& title)
{
    // An empty std::function throws when called, hence the test. Returning true is what consumes
    // the touch, with or without a listener.
    const auto onEvent = [listener = std::move(listener)](const PopupEvent& event) {
        if (listener)
            listener(event);
        return true;
    };
    auto& popup = parent_.add<PopupMessage>(device_, text,
                                            PopupMessage::Options{.width = POPUP_SIZE.width(),
                                                                  .height = POPUP_SIZE.height(),
                                                                  .colorWindow = POPUP_COLOR,
                                                                  .title = title,
                                                                  .fontSize = DpiLib::dpi(device_, FONT_POINTS),
                                                                  .listener = onEvent});
    // The x position is the popup's middle: at 200 wide it lies 100 left of the screen's right
    // edge.
    popup.setPosition({parent_.stage().screen().rect().right() - POPUP_SIZE.width() / 2, y_});
    // Forgets popups that are already gone, so the list does not grow with each message.
    std::erase_if(popupList_, [](const auto& earlier) { return !earlier; });
    popupList_.emplace_back(popup);
}

void PopupsScanword::showJokePopup(const QString& text, JokeListener listener)
{
    // The flag is shared so that it survives from one touch to the next, even if the handler is
    // copied. The function that shows the full text refers to the current event, so a listener may
    // call it only before returning, not store it.
    const auto onEvent = [fullText = text, listener = std::move(listener),
                          isFullSize = std::make_shared<bool>()](const PopupEvent& event) {
        if (listener && event.isWindowReleased())
            listener(*isFullSize, [&] { event.popup.setText(fullText); });
    };
    showInfoPopup(cropText(text, JOKE_PREVIEW_BYTES), onEvent, u"АНЕКДОТ"_qs);
}

void PopupsScanword::moveAllPopupToFront()
{
    // Raised in order of creation, so the newest ends on top.
    for (const auto& popup : popupList_)
        if (popup)
            popup->toFront();
}

void PopupsScanword::removeAllPopup()
{
    // The list is emptied before the first popup is removed, so code that runs during a removal
    // finds no half-cleared list.
    for (const auto& popup : std::exchange(popupList_, {}))
        if (popup)
            popup->removeSelf();
}

void PopupsScanword::showMessageAccentShop()
{
    // The handler captures the navigator rather than `this`, so a touch does not depend on this
    // object still existing.
    showInfoPopup(u"Если возникают трудности с разгадыванием сканворда, то Вы можете приобрести подсказки..."_qs,
                  [&navigator = navigator_](const PopupEvent& event) {
                      if (event.isWindowReleased())
                          navigator.gotoScene(routes::shop, {.source = u"popup_window"_qs});
                  });
}

void PopupsScanword::showMessagePercentComplete(int percent)
{
    // `arg` replaces just the %1; the percent sign after it stays, so 50 reads as "50%".
    showInfoPopup(u"Вы разгадали %1% сканворда! Разгадайте сканворд полностью, чтобы оценить его."_qs.arg(percent));
}

void PopupsScanword::showMessageHintsEnded(const QString& title, const QString& message)
{
    navigator_.showOverlay(routes::quickBuy, {title, message, navigator_.currentScene()}, ui::fade());
}

void PopupsScanword::showHowToBuy()
{
    navigator_.showOverlay(routes::howToBuy1, {}, ui::fade());
}

} // namespace kormela::puzzle
