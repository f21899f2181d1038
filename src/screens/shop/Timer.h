/// A countdown in hours, minutes and seconds, on one line.
#pragma once

#include "engine/Fonts.h"
#include "engine/display/Group.h"

#include <array>
#include <functional>

namespace kormela::shop {

/// Its origin is its bottom-left corner. The first value stays for two seconds, and it stops at zero.
class Timer final : public ui::Group {
public:
    struct Options {
        Seconds seconds{};
        QString fontNum = ui::SYSTEM_FONT;
        QString fontText = ui::SYSTEM_FONT;
        double fontSize = 20;
        Color color = WHITE;
        /// Told after each tick what the next one will show: -1 after the last.
        std::function<void(Seconds reCreationSec)> listener;
    };

    Timer(ui::Stage& stage, Options options);

    void cancelTimer() { handleTimer_.cancel(); }

private:
    struct Field {
        ui::Text* number = nullptr;
        ui::Text* unit = nullptr;
    };

    void tick();
    void showRemaining();

    std::function<void(Seconds)> listener_;
    Seconds secondsRemaining_;
    /// Hours, minutes and seconds.
    std::array<Field, 3> fields_;
    Handle handleTimer_;
};

} // namespace kormela::shop
