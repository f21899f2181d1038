/// The row that offers a hint for a video, or counts down to the next one.
#pragma once

#include "base/Constants.h"
#include "engine/display/Group.h"

#include <functional>

namespace kormela::ui {
class Sprite;
}

namespace kormela::shop {

/// Its origin is the middle of its top edge. Its countdown ends when it is removed.
class RevardVideoView final : public ui::Group {
public:
    struct Options {
        /// Of the picture.
        double width = CONTENT_WIDTH - 16;
        double touchWidth = CONTENT_WIDTH;
        /// In a list the row lights up when pressed and has a divider under it.
        bool isInList = true;
        /// A touch has ended on the row, whatever its state.
        std::function<void()> listener;
    };
    struct Blink {
        Milliseconds time;
        int iterations;
    };

    RevardVideoView(ui::Stage& stage, const Options& options);

    double rowHeight() const;
    /// The countdown follows its place and size.
    ui::Text& textVideo() const { return textVideo_; }
    /// The countdown, while the row cools down.
    ui::Text& timerDesc() const { return timerDesc_; }

    /// The first value stays for two seconds. After zero the row is active again.
    void showColldown(Seconds seconds);
    void activate();
    void deactivate();
    void blink(const Blink& options = {300ms, 3});

private:
    void showRemaining(Seconds seconds);

    ui::Sprite& buttonVideo_;
    ui::Text& textVideo_;
    ui::Text& timerDesc_;
    Handle cooldown_;
};

} // namespace kormela::shop
