/// A small message window that fades in, stays a while and fades away, unless the player touches it.
#pragma once

#include "engine/display/Group.h"
#include "engine/display/Text.h"

#include <functional>
#include <optional>

namespace kormela {

class PopupMessage;
struct DeviceInfo;

struct PopupEvent {
    enum class Type { TouchWindow, CloseWindow, Destroy };

    Type type = Type::Destroy;
    PopupMessage& popup;
    /// Empty for `Destroy`.
    ui::TouchEvent touch;

    /// A finger was lifted from the window.
    bool isWindowReleased() const { return type == Type::TouchWindow && touch.isEnded(); }
};

/// `parent.add<PopupMessage>(device, text, PopupMessage::Options{...})` shows it. Its position is the middle of the
/// window's top edge; its width includes the picture.
class PopupMessage : public ui::Group {
public:
    struct Options {
        double x = 0;
        double y = 0;
        double width = 200;
        /// Before the window is fitted to its content.
        double height = 50;
        double windowRound = 3;
        Color colorWindow = Color::grey(0.5);
        /// Fills the window in place of the colour.
        QString imageFill;
        /// Hangs to the left of the window.
        QString image;
        QString imageButtonClose = u"Images/button_close_popup.png"_qs;
        QString title;
        QString fontTitle = ui::SYSTEM_FONT_BOLD;
        /// By default 1.3 times `fontSize`.
        std::optional<double> titleSize;
        Color colorTitle = WHITE;
        QString font = ui::SYSTEM_FONT;
        double fontSize = ui::TextStyle::DEFAULT_SIZE;
        Color colorText = WHITE;
        /// For `TouchWindow` it answers whether the touch is consumed; otherwise its answer is not used.
        std::function<bool(const PopupEvent&)> listener;
        bool autoHide = true;
        /// The window's outline; by default that of `colorWindow`.
        std::optional<Color> colorBorder;
    };

    PopupMessage(ui::Stage& stage, const DeviceInfo& device, const QString& text, Options options);

    const Options& options() const { return options_; }
    ui::Rect& window() const { return window_; }
    ui::Image& buttonClose() const { return *buttonClose_; }
    ui::Text& title() const { return *title_; }
    ui::Text& text() const { return *text_; }
    /// 0 without a picture.
    double imageWidth() const { return imageWidth_; }
    /// What the last `setText` shows, or is about to.
    const QString& newText() const { return newText_; }

    /// Grows the window to fit the text, then shows it.
    void setText(const QString& newText);
    /// Tells the listener and removes the popup; `removeSelf` does not tell.
    void destroy();

private:
    void fillWindow();
    void addPicture(double side);
    void addCloseButton(double width);
    void addTexts(const QString& text);
    void startAutoHide();
    bool onTouchWindow(const ui::TouchEvent& event);
    bool onTouchClose(const ui::TouchEvent& event);
    bool report(PopupEvent::Type type, const ui::TouchEvent& touch = {});

    Options options_;
    ui::Rect& window_;
    ui::Image* buttonClose_ = nullptr;
    ui::Text* title_ = nullptr;
    ui::Text* text_ = nullptr;
    double imageWidth_ = 0;
    QString newText_;
    bool isDestroyed_ = false;
};

} // namespace kormela
