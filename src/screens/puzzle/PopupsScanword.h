/// The messages that a puzzle scene raises: its popups, which it keeps track of, and the overlays that offer hints.
#pragma once

#include "base/Lifetime.h"
#include "kit/PopupMessage.h"

#include <functional>
#include <vector>

namespace kormela::ui {
class Navigator;
}

namespace kormela::puzzle {

class PopupsScanword {
public:
    /// Popups consume their touches whatever it does.
    using Listener = std::function<void(const PopupEvent&)>;
    /// A touch ended on a joke's window. `isFullSize` is the popup's own flag, false at first.
    using JokeListener = std::function<void(bool& isFullSize, const std::function<void()>& showFullText)>;

    /// Popups go into `parent`, against the screen's right edge with their top at `y`.
    PopupsScanword(const DeviceInfo& device, ui::Navigator& navigator, ui::Group& parent, double y)
        : device_(device), navigator_(navigator), parent_(parent), y_(y)
    {}

    void showInfoPopup(const QString& text, Listener listener = {}, const QString& title = {});
    /// Shows the beginning of the joke.
    void showJokePopup(const QString& text, JokeListener listener = {});
    void moveAllPopupToFront();
    /// Their listeners are not told.
    void removeAllPopup();

    // What the view operations of these names do in every puzzle scene.
    void showMessageAccentShop();
    void showMessagePercentComplete(int percent);
    void showMessageHintsEnded(const QString& title, const QString& message);
    void showHowToBuy();

private:
    const DeviceInfo& device_;
    ui::Navigator& navigator_;
    ui::Group& parent_;
    double y_;
    std::vector<Ref<PopupMessage>> popupList_;
};

} // namespace kormela::puzzle
