/// A window onto content that scrolls vertically by finger, inertia and the mouse wheel, without bouncing.
#pragma once

#include "base/Signal.h"
#include "engine/display/Group.h"

namespace kormela::ui {

class ScrollView : public Container {
public:
    struct Options {
        QSizeF size;
        Color backgroundColor = WHITE;
        bool hasScrollBar = true;
        /// A locked one ignores touches and the wheel, and moves only by `scrollTo`.
        bool isLocked = false;
        /// Every phase of the touches that the view itself handles.
        std::function<void(const TouchEvent&)> listener;
    };

    ScrollView(Stage& stage, Options options);

    /// What scrolls. Its origin is the view's top-left corner when that is scrolled to the top.
    Group& content() const { return content_; }

    /// The height that was set, or else the bottom of the content; never less than the view's own.
    double scrollHeight() const;
    void setScrollHeight(std::optional<double> height);
    void setIsLocked(bool isLocked);
    bool canScroll() const { return !options_.isLocked && scrollHeight() > height(); }

    /// The content's offset: 0 at the top, negative further down.
    double contentPosition() const { return content_.y(); }
    double distanceToBottom() const { return scrollHeight() - height() + contentPosition(); }
    /// The nearest position within the content's ends.
    double bounded(double position) const;
    /// Not held to the content's ends, so that a text box near the end can be lifted above a keyboard.
    void scrollTo(double position, Milliseconds time = 0ms);

    /// Takes over a touch that began on something inside; its earlier holder gets `Cancelled`.
    void takeFocus(const TouchEvent& event);

    /// The content has moved, for whatever reason.
    Signal<> scrolled;

private:
    bool onTouch(const TouchEvent& event);
    void drag(const TouchEvent& event);
    void glide();
    void glideTo(double position, Milliseconds time, Easing easing);
    void moveContent(double position);
    void showScrollBar();

    Options options_;
    Group& content_;
    Rect& scrollBar_;
    std::optional<double> scrollHeight_;
    Handle motion_;
    double motionTarget_ = 0;

    int touchId_ = 0;
    double lastY_ = 0;
    Milliseconds lastMoveTime_{};
    /// Units per millisecond.
    double velocity_ = 0;
};

} // namespace kormela::ui
