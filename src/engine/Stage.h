/// The root of the display tree. It asks for a frame only when something has changed, and repaints only that.
#pragma once

#include "base/Signal.h"
#include "engine/Fonts.h"
#include "engine/Pictures.h"
#include "engine/Touches.h"
#include "engine/Transitions.h"
#include "platform/ScreenGeometry.h"

#include <QImage>

namespace kormela {
class Clock;
class EventLoop;
} // namespace kormela

namespace kormela::ui {

class TextBox;

class Stage {
public:
    Stage(EventLoop& loop, Clock& clock, const FileSystem& files, const ScreenGeometry& screen);
    ~Stage();

    const ScreenGeometry& screen() const { return screen_; }
    EventLoop& loop() const { return loop_; }
    Clock& clock() const { return clock_; }
    Pictures& pictures() { return pictures_; }
    Fonts& fonts() { return fonts_; }
    Touches& touches() { return touches_; }
    Transitions& transitions() { return transitions_; }

    /// The game's objects: the scenes at the back, and whatever belongs to no scene in front of them.
    Group& root() const { return *root_; }
    /// The host's objects, such as alerts, in front of the game's.
    Group& systemLayer() const { return *systemLayer_; }
    void setBackground(Color color);

    /// The text box that typing goes to, if any.
    TextBox* keyboardFocus() const;
    void setKeyboardFocus(TextBox* box);

    /// A button of the widget kit was pressed or released; it is named by its label, or else its id.
    Signal<const QString&, const TouchEvent&> buttonTouched;

    // For the host.

    /// The screen has changed and `render` has something to do.
    Signal<> frameReady;
    /// Brings `frame` up to date, and answers which of its pixels were repainted.
    QRect render();
    const QImage& frame() const { return frame_; }
    QSize frameSize() const;
    /// Changes the resolution of the frame; the layout stays.
    void setPixelsPerUnit(double pixelsPerUnit);
    double pixelsPerUnit() const { return pixelsPerUnit_; }

    /// Visits every object that is on the screen, back to front, with the part of its box that is not clipped away.
    void forEachShown(const std::function<void(const DisplayObject&, const QRectF&)>& visit) const;

    // For the engine.

    void requestFrame();
    void collectDamage();
    void release(std::unique_ptr<DisplayObject> object);

private:
    void tick();

    EventLoop& loop_;
    Clock& clock_;
    ScreenGeometry screen_;
    double pixelsPerUnit_;
    Color background_ = BLACK;
    Pictures pictures_;
    Fonts fonts_;
    Transitions transitions_{*this};

    Lifetime lifetime_;
    Handle frameTimer_;
    Milliseconds lastTick_;
    bool isTicking_ = false;
    /// What `render` has yet to repaint, and whether it grew since `frameReady` was last sent.
    QRectF damage_;
    bool hasNewDamage_ = false;
    QImage frame_;

    std::unique_ptr<Group> tree_;
    Group* root_;
    Group* systemLayer_;
    Touches touches_;
    Ref<TextBox> keyboardFocus_;
};

} // namespace kormela::ui
